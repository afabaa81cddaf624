#pragma once

/// Every call that the rules make on the screens. Each does nothing by default, so the rules run with no
/// screen at all.
class ScreenPort {
public:
    /// Makes a port the current one for as long as it lives.
    class Scope {
    public:
        explicit Scope(ScreenPort& port);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ScreenPort* previous_;
    };

    /// The installed port, or one that does nothing.
    static ScreenPort& current();

    virtual ~ScreenPort() = default;

    /// A dig has found `new_meteor` meteorites: `meteorit_main_menu::f_new_meteor`.
    virtual void show_meteorite_find() {}
    /// A worker (from 0) has found gems: each row whose `nomer` is that worker sets its `crit`, puts the
    /// kind's picture into `gem_get` and runs `animation_gem`.
    virtual void show_worker_find(int /*worker*/, int /*kind*/, bool /*critical*/) {}
    /// Every `percent_polz` is fresh: `scr2_zone_move::show_progres_all_worker_dig`.
    virtual void show_worker_progress() {}

    /// Hide `avto_sell_text` of every resource row. Comes on every frame from a second after a market tick
    /// until the next one.
    virtual void hide_auto_sell_labels() {}
    /// Auto-sell has sold a kind: `enterframe` of its market card, then `avto_sell_f` of its resource row.
    virtual void show_auto_sale(int /*kind*/) {}
    /// A market tick is over: `scr3_sprite::select_wind`, then `buy_new_kirka_sprite::Redraw` if the shop
    /// window is visible.
    virtual void refresh_offers() {}

    /// A production step is over: `redraw_f` of the factory window, visible or not.
    virtual void refresh_factory() {}
    /// Time away has been credited, even if nothing was found: `scr_new_gem_idle::reinit`.
    virtual void lay_out_away_time() {}

    // A prestige reset makes these four calls in this order, each with the run cleared only so far.

    /// Nobody is hired any more: `scr2_sprite::reset`.
    virtual void reset_workers_list() {}
    /// Money, pickaxe, gem upgrades and revealed kinds are cleared: `Game_main::reset`.
    virtual void scroll_lists_to_top() {}
    /// The market has started over: `scr3_sprite::restart`, `scr3_sprite::prest_restart`,
    /// `scr3_sprite_prestige::restart`, `scr4_sprite::prest_res`.
    virtual void reset_cards() {}
    /// The new run has its money, pickaxe and workers: `repos` of the resource list, then `main_bonuses` of
    /// the mine screen.
    virtual void show_new_run() {}
};

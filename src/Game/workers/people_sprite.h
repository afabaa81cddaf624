#pragma once

#include "Game/common/Drag_zone.h"

/// The bar that fills during a worker's dig.
class people_sprite_polzunok : public Screen {
public:
    static constexpr int length = 295;

    /// Fills the bar but for `-n` design units.
    void repos(int n);

private:
    void InitScreen() override;

    Shape* fill_ = nullptr;
};

/// A row of the workers list, which tells it whom to show and when to refresh.
class people_sprite : public Screen {
public:
    explicit people_sprite(const Drag_zone& list) : list_(list) {}

    /// Refreshes the texts, the pickaxe and the upgrade button.
    void enterf();
    void show_progres_this_worker_dig();
    /// Lets a find fly up from the row.
    void animation_gem(int kind, bool critical);

    int nomer = 0;  ///< The worker shown, from 0.

private:
    void InitScreen() override;
    void button_clicl_up() const;

    const Drag_zone& list_;
    Label* name_label_ = nullptr;
    Label* earnings_label_ = nullptr;
    Uni_image* pickaxe_ = nullptr;
    Label* pickaxe_number_ = nullptr;
    Uni_button* green_button_ = nullptr;
    people_sprite_polzunok* polz = nullptr;  ///< The progress bar.
    Uni_image* gem_get = nullptr;            ///< The flying gem.
    Uni_image* crit_get = nullptr;           ///< The flying critical mark.
};

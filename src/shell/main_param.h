#pragma once

#include <string>
#include <string_view>

#include "platform/numbers.h"
#include "platform/restartable.h"
#include "shell/build_settings.h"

/// The global parameters: money, the player's pickaxe, a few clocks, and the flags through which rules,
/// dialogs and the screen manager signal each other. Stamps are wall-clock milliseconds.
struct main_param {
    static constexpr int current_version = 117;
    static constexpr std::string_view analytics_id = build_settings::analytics_key;
    static constexpr std::string_view ad_network_id = build_settings::ad_network_key;

    // Saved with the game.
    static inline double total_many = 0;         ///< Money in hand.
    static inline double total_earned_many = 0;  ///< Lifetime earnings; pearls are counted from them.
    static inline int my_kirka = 1;              ///< The player's own pickaxe.
    static inline double now_time = 0;  ///< Stamp of the last worker dig; time away is measured from it.
    static inline double prize_time_game = 0;              ///< Stamp of the last free gift.
    static inline double prize_time_game_ad = 0;           ///< Stamp from which advert gifts accrue.
    static inline double version = current_version;        ///< An older one opens the what's-new window.
    static inline double shoved_GDRP = 0;                  ///< 1 once the data-consent window was accepted.
    static inline int big_numbers_sposob_otobrajenia = 0;  ///< The number style, 0 or 1.
    static inline int poproshaika = 0;                     ///< 1 once the rate-us panel has been used.

    // Start afresh at every launch.
    static inline std::string this_lang = "us";  ///< The system's language code.
    static inline int have_file_save = 0;        ///< 1 when the game was loaded from the save file.
    static inline int no_ad = 0;                 ///< 1 shows the no-advert notice.
    static inline int pause_now = 1;             ///< 1 silences the workers; the economy goes on.
    static inline int get_free_worker_scr = 0;   ///< 1 shows the free-worker offer.
    static inline int show_help = 0;             ///< 1 while the help panel is open.
    static inline int click_prestig = 0;         ///< 1 from a prestige reset until the mine tab is selected.

    /// Begins a run: no money, the first pickaxe, and no time away.
    static void init();

    /// Adds income to the money in hand and to the lifetime earnings.
    static void earn(double money) {
        platform::add_saturated(total_many, money);
        platform::add_saturated(total_earned_many, money);
    }

    /// Takes a price from the money in hand, if that covers it.
    [[nodiscard]] static bool pay(double price) {
        if (!(price <= total_many)) return false;
        total_many -= price;
        return true;
    }

private:
    static inline const platform::Restartable restartable{
        total_many,  total_earned_many, my_kirka,
        now_time,    prize_time_game,   prize_time_game_ad,
        version,     shoved_GDRP,       big_numbers_sposob_otobrajenia,
        poproshaika, this_lang,         have_file_save,
        no_ad,       pause_now,         get_free_worker_scr,
        show_help,   click_prestig};
};

/// Whether the pickaxe shop is open, and for whom.
struct Buy_new_kirka {
    static inline int visible = 0;
    static inline int client = 0;  ///< 0 is the player; k is worker record k - 1.

private:
    static inline const platform::Restartable restartable{visible, client};
};

/*
 * Plays 200 random turns from a late game and checks after each that money, gems, prices and
 * pearls are finite and not negative. A turn makes one random action, runs ten frames so that its
 * effects spread through the rules, and then examines the shared static state. Nothing is reset
 * between turns apart from the game's own prestige reset, so errors can build up and show.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/L_bonus.h"
#include "Logic/L_new_gem_idle.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_1.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_4.h"
#include "Logic/planet/L_planet.h"
#include "platform/chance_and_time.h"
#include "shell/main_param.h"
#include "support/rules_fixture.h"

namespace {

using platform::random_below;

// NaN and infinity fail isfinite, and an empty span counts as sound.
bool all_sound(std::span<const double> amounts) {
    return std::ranges::all_of(amounts, [](double amount) { return std::isfinite(amount) && amount >= 0; });
}

class LongGame : public RulesTest {
protected:
    void do_something() {
        switch (random_below(6)) {
            case 0:
                for (int tap = 0; tap < 20; ++tap) L_scr_1::click();
                break;
            case 1:
                // Capped by the free records, so with all workers hired this hires none.
                hire(std::min(40, worker_record_count - L_scr_2::open_people),
                     1 + random_below(pickaxe_count));
                break;
            case 2:
                // Up to 12 hours go by without a frame, as if the game had been closed.
                pass(platform::random_unit() * 12 * ms_per_hour);
                L_new_gem_idle::check();
                break;
            case 3:
                // Moves the clock by up to half an hour in either direction.
                shift_wall_clock((platform::random_unit() - 0.5) * ms_per_hour);
                break;
            case 4:
                // Fills show_r and count_gem, which the next line reads, so the order matters.
                L_bonus::calculate_gem(3);
                L_scr_1::res[L_bonus::show_r] += L_bonus::count_gem;
                break;
            default:
                // Counts the pearls first, as the reset pays out that result. A reset follows in
                // about one turn of 24.
                L_prestige::calculate_prestige();
                if (random_below(4) == 0) L_prestige::reset_and_get_prestige();
        }
    }
};

TEST_F(LongGame, EveryAmountStaysFiniteAndAtLeastZero) {
    set_up_late_game();
    for (int turn = 0; turn < 200; ++turn) {
        SCOPED_TRACE(turn);
        do_something();
        run_frames(10, 400);
        Factory_logick::calculate_level();

        ASSERT_TRUE(
            all_sound(std::array{main_param::total_many, main_param::total_earned_many, L_planet::meteor,
                                 L_prestige::now_count_prestige2, Factory_logick::total_money_earned,
                                 Factory_logick::left_side_info_level}));
        ASSERT_TRUE(all_sound(L_scr_1::res));
        ASSERT_TRUE(all_sound(L_scr_4::array_price_all_gem_now));
        for (const auto& worker : L_scr_2::hired()) ASSERT_TRUE(all_sound(worker.gem));
    }
    // The frames add up to just 200 x 10 x 400 ms = 800 s, so this holds only if the long absences
    // really took place.
    EXPECT_GT(host.clock.since_start, 72 * ms_per_hour);
}

}  // namespace

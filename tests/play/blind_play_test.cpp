// Seeded play with no idea of the game. GLIMMERDEEP_BLIND_STEPS makes the runs longer.

#include <cmath>
#include <cstdlib>
#include <span>

#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/L_mine_update.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_1.h"
#include "Logic/planet/L_essenc.h"
#include "Logic/planet/L_planet.h"
#include "Logic/total_res.h"
#include "late_game/late_game.h"
#include "platform/command_line.h"
#include "platform/numbers.h"
#include "shell/main_param.h"
#include "support/game_test.h"

namespace {

using Mode = platform::ScriptedAdverts::Mode;

// Rejects infinities, negative amounts and NaN, for which isfinite is false.
bool all_sound(std::span<const double> amounts) {
    return std::ranges::all_of(amounts, [](double amount) { return std::isfinite(amount) && amount >= 0; });
}

int step_count() {
    const char* asked = std::getenv("GLIMMERDEEP_BLIND_STEPS");
    // Text that does not parse as an int falls back to 2500 steps.
    return platform::parse_number<int>(asked != nullptr ? asked : "").value_or(2500);
}

class BlindPlay : public GameTest, public testing::WithParamInterface<int> {
protected:
    double between(double low, double high) { return std::lerp(low, high, dice_.next()); }
    int below(std::size_t count) { return platform::to_int(between(0, static_cast<double>(count))); }
    // Reaches 5 units past each edge, so that some presses miss the stage.
    Point anywhere() { return {between(-5, Main::wid + 5), between(-5, Main::hei + 5)}; }

    /// Mostly near the front, since what lies at the back is covered.
    Point on_something() {
        const platform::Scene scene = game->scene();
        // The inner draw sets how far back the outer one may reach. Among 100 items the front one
        // is chosen about 5 times in 100 and the rearmost once in 10,000. The scene must hold at
        // least one item.
        return scene[scene.size() - 1 - below(below(scene.size()) + 1)].centre();
    }

    void take_a_step() {
        // The limits are in thousandths: 60% of steps tap an item, 10% tap anywhere, 12% drag, and
        // so on down to 0.2% that restart the game.
        const int roll = below(1000);
        if (roll < 600) return tap_at(on_something());
        if (roll < 700) return tap_at(anywhere());
        if (roll < 820) return drag(anywhere(), between(-300, 300), between(-200, 200));
        // Press, move and release also come singly, so a pointer may stay down across other steps
        // or be lifted without a press.
        if (roll < 830) return game->stage.pointer_down(on_something());
        if (roll < 840) return game->stage.pointer_move(anywhere());
        if (roll < 850) return game->stage.pointer_up(anywhere());
        if (roll < 975) return game->run_frames(below(12), std::floor(between(0, 400)));
        // The exponent is drawn evenly, so short absences come up as often as long ones, from 10^3
        // to about 3 * 10^9.
        if (roll < 983) return away(std::floor(std::pow(10, between(3, 9.5))));
        if (roll < 990) {
            // Moves the wall clock alone, and as often back as forward.
            game->host.clock.wall += std::floor(between(-1e8, 1e8));
        } else if (roll < 998) {
            game->host.adverts.mode = std::array{Mode::ready, Mode::none, Mode::declined}[below(3)];
        } else {
            restart(std::floor(between(0, 1e7)));
        }
    }

    static void expect_sound_amounts() {
        EXPECT_TRUE(
            all_sound(std::array{main_param::total_many, main_param::total_earned_many, L_planet::meteor,
                                 L_prestige::balance(), L_prestige::spend_count_prestige}));
        EXPECT_GE(L_mine_update::papers_now, 0);
        EXPECT_TRUE(all_sound(L_scr_1::res));
        EXPECT_TRUE(all_sound(total_res::gem_array));
        EXPECT_TRUE(all_sound(Factory_logick::count_of_total_earn_array));
        EXPECT_TRUE(all_sound(Factory_logick::count_of_total_make_items_array));
        // Each count is a field of its own struct, so it is passed as a span of one.
        for (const essenc_array_item& kind : L_essenc::essenc_array) EXPECT_TRUE(all_sound({&kind.count, 1}));
    }

private:
    // Every choice of a step comes from this generator, so a failing seed can be played again.
    platform::SeededRandom dice_{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(BlindPlay, BreaksNoAmount) {
    // Seeds 1 to 4 take entries 1, 2, 0 and 1. Seed 1 plays a new game, the others a late one.
    const std::array launches{Launch{800, 480, "en"}, Launch{1024, 768, "ru"}, Launch{1920, 1080, "es"}};
    start(
        [] {
            if (GetParam() > 1) set_up_late_game();
        },
        launches[GetParam() % launches.size()]);
    for (int step = 0, steps = step_count(); step < steps; ++step) {
        take_a_step();
        // Empties the queue of events, which would otherwise grow through a long run.
        take_events();
        expect_sound_amounts();
        // The checks on amounts do not stop the test by themselves; this ends it at the first step
        // that broke one.
        ASSERT_FALSE(HasFailure()) << "at step " << step;
    }
}

// The end of the range is left out, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, BlindPlay, testing::Range(1, 5));

}  // namespace

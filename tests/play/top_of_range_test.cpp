// Amounts at the top of the number range, as a very long game or an edited save brings them.

#include <cmath>

#include "Logic/L_prestige.h"
#include "late_game/late_game.h"
#include "platform/numbers.h"
#include "shell/main_param.h"
#include "support/game_test.h"
#include "support/top_of_range.h"
#include "texts/Translater.h"

namespace {

using testing::IsEmpty;

// Runs the game with its kept amounts raised to the limit. A sum that overflowed would become
// infinite, and a difference of infinities NaN, so screen texts and stored values are both checked
// after each stage.
class TopOfRange : public GameTest {
protected:
    // Copies the numbers themselves, because the pointers lead to live globals that a restart
    // loads anew.
    static std::vector<std::vector<double>> values() {
        std::vector<std::vector<double>> found;
        for (const KeptAmount& kept : kept_amounts()) {
            std::vector<double>& row = found.emplace_back();
            for (const double* field : kept.fields) row.push_back(*field);
        }
        return found;
    }

    static void expect_all_finite() {
        for (const KeptAmount& kept : kept_amounts()) {
            for (const double* field : kept.fields) {
                EXPECT_TRUE(std::isfinite(*field) && *field >= 0) << kept.name << ": " << *field;
            }
        }
        EXPECT_TRUE(std::isfinite(L_prestige::total_count_prestige));
    }

    void expect_sound_screen(const std::string& where) {
        SCOPED_TRACE(where);
        EXPECT_THAT(broken_numbers(), IsEmpty());
        expect_all_finite();
    }
};

TEST_F(TopOfRange, AmountsStayFiniteAndSurviveASaleEveryTabAResetAndARestart) {
    start([] {
        set_up_late_game();
        raise_every_amount(top_of_range);
    });
    tap_tab(4);
    tap(text(Text::sell_all));
    // The sale has to stop at the largest amount instead of running over to infinity.
    EXPECT_EQ(main_param::total_many, platform::largest_amount);
    expect_sound_screen("market");
    for (int tab = 1; tab <= 6; ++tab) {
        tap_tab(tab);
        seconds(3.1);
        expect_sound_screen("tab " + std::to_string(tab));
    }

    tap_tab(1);
    tap("perl");
    seconds(1.1);
    expect_sound_screen("prestige panel");
    const double pearls = L_prestige::now_count_prestige2;
    tap("Reset");
    // At the top of the range an addition may leave the balance unchanged, so equality is
    // accepted; a loss is not.
    EXPECT_GE(L_prestige::now_count_prestige2, pearls);
    expect_sound_screen("after the reset");
    seconds(3.1);

    const auto before = values();
    restart();
    // Compares without tolerance: saving and loading must return exactly the same doubles.
    EXPECT_EQ(values(), before);
    press_play();
    expect_sound_screen("after the restart");
}

}  // namespace

/*
 * Plays the amulet page by tapping what is on the screen and reading back texts, positions and
 * stocks. The game's state is static, so a test sets it before the start and may change it again
 * while the game runs. The card picks up such a change only at its next refresh, which is why
 * tests step frames before they look. Prices are met from two stocks, meteorites and essences of
 * the amulet's own kind.
 */
#include "Logic/Kirka.h"
#include "Logic/planet/L_essenc.h"
#include "Logic/planet/L_planet.h"
#include "support/game_test.h"
#include "texts/Translater.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = platform::OutgoingEvent::Kind;

constexpr const char* green_button = "buy_new_kirka_card_button_green";

class Amulets : public GameTest {
protected:
    /// The player holds `essences` of the amulet's kind.
    void open_page(int amulet, int level, double essences, double meteorites) {
        start([&] {
            Kirka::open_kirk[8] = L_essenc::essenc_array[1].open = 1;
            L_planet::open_planet[amulet] = level;
            L_essenc::essenc_array[amulet].count = essences;
            L_planet::meteor = meteorites;
        });
        tap_tab(5);
        tap("icon3");
        // The page opens at amulet 1, so only the others need a jump.
        if (amulet > 1) jump_to(amulet);
    }

    void jump_to(int amulet) {
        // Amulets count from 1, the buttons found by name from 0.
        tap("amulet_bt1_60", amulet - 1);
        seconds(1.1);
    }
};

TEST_F(Amulets, TheCardTellsWhatIsLackingEvery31Frames) {
    open_page(1, 0, 0, 6);
    EXPECT_TRUE(shows("Effect: bonus per click.\rAfter creation:  +25%") && shows("Level of amulet: 0/100"));
    EXPECT_TRUE(shows("Not enough meteorites and essences"));

    L_essenc::essenc_array[1].count = 1;
    // After 30 frames the old text about both shortages is still there, so the shorter one is not
    // found. Frame 31 replaces it.
    frames(30);
    EXPECT_FALSE(shows("Not enough meteorites"));
    frames(1);
    EXPECT_TRUE(shows("Not enough meteorites") && shows("Create the amulet"));
    EXPECT_FALSE(shows(green_button));

    tap("up_amul_red", 0);
    // Both prices lack meteorites at first. With 7 the discount price is covered and only the
    // normal price stays short, which leaves one mark.
    EXPECT_EQ(find_all("not_enough_h60").size(), 2);
    L_planet::meteor = 7;
    frames(30);
    EXPECT_EQ(find_all("not_enough_h60").size(), 1);
    EXPECT_EQ(find_all("You have: 7").size(), 2);
    EXPECT_TRUE(shows(green_button));
}

TEST_F(Amulets, TheNormalPriceShakesWhatIsShortAndTheDiscountNeedsItsAdvert) {
    open_page(1, 0, 1, 7);
    tap(green_button);
    const int rest = find("not_enough_h60").bounds.x;
    tap("Pay normal price");
    // Eleven frames into the shake the short amount is about 20 pixels to the right, while the
    // covered one has not moved.
    frames(11);
    EXPECT_NEAR(find("not_enough_h60").bounds.x, rest + 20, 1);
    EXPECT_EQ(find("enough_h60", 0).bounds.x, rest);
    // A second tap during the shake must not take the shifted place for the resting place, or the
    // amount would end up beside it.
    tap("Pay normal price");
    seconds(0.9);
    EXPECT_EQ(find("not_enough_h60").bounds.x, rest);

    game->host.adverts.mode = platform::ScriptedAdverts::Mode::none;
    tap(text(Text::pay_discount_price));
    EXPECT_TRUE(shows(text(Text::no_advert)));
    tap("Ok");
    // Without an advert the message appears and nothing is paid.
    EXPECT_EQ(L_planet::meteor, 7);
    EXPECT_THAT(names_of(take_events(), Kind::advert), IsEmpty());

    game->host.adverts.mode = platform::ScriptedAdverts::Mode::ready;
    tap(text(Text::pay_discount_price));
    EXPECT_THAT(names_of(take_events(), Kind::advert), ElementsAre("rewarded"));
    // The first level at a discount takes all of the 7 meteorites and the 1 essence.
    EXPECT_EQ(L_planet::meteor + L_essenc::essenc_array[1].count, 0);
    EXPECT_FALSE(shows("Pay normal price"));
    EXPECT_TRUE(shows("Level of amulet: 1/100") && shows("planet_1_180") && shows("planet_1_50"));

    tap("Upgrade the amulet");
    tap(text(Text::pay_discount_price));
    EXPECT_THAT(names_of(take_events(), Kind::advert), IsEmpty())
        << "no advert for a price that is not covered";
}

TEST_F(Amulets, TheDialogShowsAPriceFactorAndClosesOnlyFromOutsideItsPanel) {
    open_page(7, 3, 0, 0);
    EXPECT_THAT(texts(), Contains("Effect: pickaxe price reduction.\rNow:  8 times cheaper\r"
                                  "After upgrade:  16 times cheaper"));
    tap("Upgrade the amulet");
    // Taps on the title, the effect line and the panel itself must all leave the dialog open.
    tap("Uranus amulet.  Level of amulet: 3");
    tap("Effect: pickaxe price reduction.\rNow:  8 times cheaper. After upgrade:  16 times cheaper");
    tap("normal_price_bg");
    EXPECT_TRUE(shows("Pay normal price"));
    tap_at(design_point(320, 460));
    EXPECT_FALSE(shows("Pay normal price"));
}

TEST_F(Amulets, TheLastLevelEndsTheOffer) {
    // Level 99 is one short of the last, so a single purchase ends the offer.
    open_page(11, 99, 30787, 1e40);
    tap("Upgrade the amulet");
    tap("Pay normal price");
    EXPECT_THAT(take_analytics(), Contains("Ammulet11"));
    EXPECT_TRUE(shows("Level of amulet: 100/100") && shows("Everything is upgraded"));
    tap("Everything is upgraded");
    EXPECT_FALSE(shows("Upgrade the amulet") || shows("Pay normal price"));
}

TEST_F(Amulets, AJumpStartsOnThePressAndStopsAtTheEnds) {
    open_page(1, 0, 0, 0);
    const int strip_left = 100;
    const auto card_left = [&](int nth) { return find("bg_amulet_big", nth).bounds.x - strip_left; };
    // The pointer is not released, so the jump has to start on the press alone.
    game->stage.pointer_down(find("amulet_bt1_60", 4).centre());
    seconds(1.1);
    EXPECT_EQ(card_left(1), 80);
    EXPECT_TRUE(shows("Jupiter amulet"));
    jump_to(11);
    // In mid-strip the chosen card stands 80 from the strip's left. At the ends the strip cannot
    // scroll far enough for that, so the last card rests at 145 and the first at 5.
    EXPECT_EQ(card_left(-1), 145);
    jump_to(1);
    EXPECT_EQ(card_left(0), 5);
}

TEST_P(Tour, Amulets) {
    start_tour([] {
        Kirka::open_kirk[8] = L_essenc::essenc_array[1].open = 1;
        if (!GetParam().late_game) return;
        // One level short of the last, beside an amulet already at the last, so the tour sees both
        // states.
        L_planet::level(Amulet::jupiter) = 99;
        L_planet::level(Amulet::sedna) = L_planet::max_lvl;
    });
    tap_tab(5);
    tap("icon3");
    for (const int amulet : {1, 5, 9, 10, 11}) {
        tap("amulet_bt1_60", amulet - 1);
        seconds(1.1);
        inspect("amulet_" + std::to_string(amulet));
        if (amulet != 5 && amulet != 9) continue;
        // Tapping by place works for the green and the red button alike, whichever the stocks call
        // for.
        tap_at(design_point(410, 343));
        inspect("amulet_dialog_" + std::to_string(amulet));
        tap("buy_new_kirka_cross");
    }
}

}  // namespace

/*
 * Buys sets of essences and follows pearls, stocks and the drawn essences on the screen. The
 * fixture starts the game with a given number of pearls and opens the shop, and each purchase then
 * covers it with a draw screen that must be closed before the next card can be reached. Waits let
 * the essences finish their flight before positions are compared. Randomness is fixed, so counts
 * and places can be stated exactly.
 */
#include <set>

#include "Logic/L_prestige.h"
#include "Logic/planet/L_essenc.h"
#include "support/game_test.h"
#include "texts/Translater.h"

namespace {

using platform::PixelRect;

class EssenceShop : public GameTest {
protected:
    /// Every essence drawn is of its set's own kind.
    void open_shop(double pearls) {
        start([&] {
            L_prestige::now_count_prestige2 = pearls;
            L_essenc::essenc_array[1].open = 1;
        });
        game->host.random.fixed = 0.5;
        tap_tab(5);
        tap(text(Text::buy_essences));
    }

    void buy_first_set() { tap("Buy", 0); }
    static double stock(int kind) { return L_essenc::essenc_array[kind].count; }
};

TEST_F(EssenceShop, TheLastPearlsBuyASetAndThenTheShortfallIsTold) {
    // The first set costs exactly 990, so this purchase leaves nothing and no repeat may be
    // offered.
    open_shop(990);
    buy_first_set();
    EXPECT_EQ(stock(1), 5);
    EXPECT_TRUE(shows("Now you have \r0 pearls"));
    EXPECT_FALSE(shows(text(Text::buy_set_again)) || shows("x10") || shows("x100"));
    tap("Close");
    EXPECT_TRUE(shows("Now you have:  0"));
    EXPECT_FALSE(shows("card_gem_scr4_button"));

    // 200 pearls against a price of 990 leave 790 to be found.
    L_prestige::now_count_prestige2 = 200;
    buy_first_set();
    EXPECT_TRUE(shows("You have only: 200") && shows("You need: 790 more"));
    tap("Ok");
    tap_tab(1);
    EXPECT_FALSE(shows("Not enough perls"));
    EXPECT_TRUE(shows("Buy the set of essences")) << "the backdrop shields the tabs";
    EXPECT_EQ(stock(1), 5);
    tap("buy_new_kirka_cross");
    EXPECT_FALSE(shows("Buy the set of essences"));
}

TEST_F(EssenceShop, RepeatPurchasesAreOfferedWhileThePearlsLast) {
    // Enough for 1 + 100 + 10 + 1 sets of five essences. The stock goes 5, 505, 555, 560, and each
    // repeat button disappears once the pearls left no longer cover it.
    open_shop(990 * 112);
    buy_first_set();
    tap("x100");
    EXPECT_EQ(stock(1), 505);
    EXPECT_EQ(find_all("100").size(), 5);
    EXPECT_FALSE(shows("x100"));

    tap("x10");
    seconds(2);
    EXPECT_EQ(stock(1), 555);
    // After the flight each number has to lie on the essence it counts.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(find("ess1", i).bounds.contains(find("10", i).centre()));
    EXPECT_FALSE(shows("x10"));

    tap(text(Text::buy_set_again));
    EXPECT_EQ(stock(1), 560);
    EXPECT_FALSE(shows("10") || shows(text(Text::buy_set_again)));
    EXPECT_EQ(L_prestige::balance(), 0);
}

TEST_F(EssenceShop, EssencesFlyFromTheScrolledCardToTheirSlots) {
    open_shop(4e36);
    drag(design_point(600, 150), -500, 0);
    const PixelRect last_card = find("q_essence").bounds;
    EXPECT_EQ(last_card, (PixelRect{80 + 28 + 880 - 380, 105, 80, 80}));
    tap("Buy");
    EXPECT_EQ(find("q_essence").bounds, last_card);
    // The flight begins at the card's corner, here after scrolling, so a start worked out from the
    // unscrolled strip would be caught.
    EXPECT_EQ(find("ess9").bounds, (PixelRect{last_card.x, last_card.y, 100, 100}));
    seconds(3.6);
    EXPECT_EQ(find("ess9").bounds, (PixelRect{85 + 500, 100, 100, 100}));

    // The cards and the cross beneath the draw screen are out of reach.
    tap("Buy", 2);
    tap("buy_new_kirka_cross");
    // Still the price of a single set, which shows that the tap on the covered card bought
    // nothing.
    EXPECT_EQ(L_prestige::spend_count_prestige, 3e36);

    tap("Close");
    drag(design_point(30, 150), 500, 0);
    tap("Buy", 3);
    seconds(2.5);
    // Nothing of the earlier draw may be left over.
    EXPECT_FALSE(shows("ess9"));
    // The fourth set holds eight essences, so index 7 is the last.
    EXPECT_EQ(find("ess4", 7).bounds, (PixelRect{85 + 440, 220, 100, 100}));
}

TEST_F(EssenceShop, NoTwoEssencesOfASetLandOnEachOther) {
    open_shop(1e13);
    for (int set = 1; set <= 5; ++set) {
        tap("Buy", set - 1);
        seconds(3);
        // Equal places fall together in the set, so an overlap makes it smaller than the number of
        // essences. Set 3, for instance, must give 3 + 4 = 7 places.
        std::set<std::pair<int, int>> slots;
        for (const auto& essence : find_all("ess" + std::to_string(set)))
            slots.emplace(essence.bounds.x, essence.bounds.y);
        EXPECT_EQ(slots.size(), set + 4);
        tap("Close");
    }
}

TEST_P(Tour, EssenceShop) {
    // In a new game this pays for one set of 990 and leaves too little for another.
    start_tour([] { L_prestige::bonus_count_prestige = 1000; });
    tap_tab(5);
    tap(text(Text::buy_essences));
    inspect("essence_shop");
    tap(text(Text::buy), GetParam().late_game ? 4 : 0);
    // Offered only while the pearls cover a hundred more sets.
    if (shows("x100")) tap("x100");
    seconds(3);
    inspect("essence_draw");
    tap(text(Text::draw_close));
    drag(design_point(600, 150), -500, 0);
    inspect("essence_shop_end");
    tap("card_gem_scr4_button_red");
    inspect("essence_shop_no_pearls");
}

}  // namespace

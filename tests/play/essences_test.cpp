/*
 * Plays the planet's pages by taps on the running game: fusing essences, putting them into
 * pickaxes and taking them out, and creating an amulet. A test sets the logic's globals inside the
 * callback given to start, goes through tab 5 to a page, then compares the shown texts and
 * pictures with the same globals. Fusions and take-outs run half an hour on the game's clock, so
 * tests skip time or restart with a closed period, and run frames before they read a countdown.
 * The Tour tests walk the same pages in an early and a late game and call inspect at each stop.
 */
#include "Game/common/looks.h"
#include "Logic/Kirka.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_1.h"
#include "Logic/planet/L_essenc.h"
#include "Logic/planet/L_planet.h"
#include "shell/main_param.h"
#include "support/game_test.h"
#include "texts/Translater.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using Adverts = platform::ScriptedAdverts::Mode;

constexpr double minutes = 60'000;
constexpr const char* cross = "buy_new_kirka_cross";

// Returns a reference, so tests both read a stock and assign it through this call.
double& stock(int kind) {
    return L_essenc::essenc_array[kind].count;
}

/// Discovers kinds 1, 2, ... with these stocks.
void give_essences(std::initializer_list<double> stocks) {
    // Kind numbers start at 1 and the increment comes before the use: {9, 20} gives kind 1 nine
    // pieces and kind 2 twenty.
    int kind = 0;
    for (const double count : stocks) {
        stock(++kind) = count;
        L_essenc::essenc_array[kind].open = 1;
    }
}

void reveal_pickaxes(int highest) {
    for (int pickaxe = 1; pickaxe <= highest; ++pickaxe) Kirka::open_kirk[pickaxe] = 1;
}

class Essences : public GameTest {
protected:
    void open_page(std::string_view icon) {
        tap_tab(5);
        tap(icon);
    }

    void restart_and_play(double closed_ms) {
        restart(closed_ms);
        press_play();
    }

    /// The gems of kind 1 that one tap on the mine finds.
    double dig() {
        // Leaves the player on tab 1 and the random value fixed at 0.25 for whatever follows.
        // Returning the difference keeps gems from earlier digs out of the result, so calls can be
        // repeated in one test.
        tap_tab(1);
        const double before = L_scr_1::res[1];
        game->host.random.fixed = 0.25;
        tap("Dig!");
        return L_scr_1::res[1] - before;
    }

    std::vector<std::string> multipliers() {
        std::vector<std::string> found = texts();
        // Drops the other texts and keeps the order of those that remain, which the ElementsAre
        // checks depend on.
        std::erase_if(found, [](const std::string& shown) { return !shown.starts_with('x'); });
        return found;
    }
};

TEST_F(Essences, TheLockedPlanetsNoticeIsModalAndTheAmuletNoticeIsNot) {
    // Half a pearl short of the 1000 that opens the planet in the next test.
    start([] { L_prestige::now_count_prestige2 = 999.5; });
    tap_tab(5);
    // The tap on another tab must change nothing while the notice is up, which is what makes it
    // modal.
    tap_tab(4);
    EXPECT_TRUE(shows(text(Text::planet_locked)));
    tap("Ok");
    EXPECT_FALSE(shows("fon3_4"));

    // Brings 999.5 up to 1000 by way of the bonus pearls, and the page now opens.
    L_prestige::bonus_count_prestige = 0.5;
    open_page("icon3");
    tap("kirka8_110");
    EXPECT_TRUE(shows(text(Text::amulets_locked)));
    // A tap well away from the notice is enough to dismiss it, unlike the modal one above.
    tap_at(design_point(30, 30));
    EXPECT_FALSE(shows(text(Text::amulets_locked)));

    L_planet::meteor = 1;
    tap("icon3");
    EXPECT_FALSE(shows(text(Text::amulets_locked)));
}

TEST_F(Essences, CrossesLeadOutStepByStepAndTheTabReopensOnTheHub) {
    start([] { L_prestige::now_count_prestige2 = 1000; });
    for (const char* icon : {"icon1", "icon2"}) {
        open_page(icon);
        // The hub and the page opened from it show one such background each, so the number of
        // matches tells how deep the player is: two on a page, one on the hub, none outside.
        EXPECT_EQ(find_all("fon3_4").size(), 2);
        tap_tab(1);
        tap_tab(5);
        EXPECT_EQ(find_all("fon3_4").size(), 1);
    }
    tap("icon1");
    EXPECT_TRUE(shows(text(Text::no_essences)));
    tap(cross);
    EXPECT_EQ(find_all("fon3_4").size(), 1);
    tap(cross);
    EXPECT_FALSE(shows("fon3_4"));
}

TEST_F(Essences, AFusionTakesTenAndGivesTheNextKindAfterHalfAnHour) {
    // Nine is one short of a fusion and must stay untouched; twenty would pay for two.
    start([] { give_essences({9, 20}); });
    open_page("icon1");
    tap("Fuse", 0);
    EXPECT_TRUE(shows(text(Text::not_enough_to_fuse)));
    tap("Ok");
    EXPECT_EQ(stock(1), 9);

    tap("Fuse", 1);
    // The second tap hits a row that is already fusing and must not take another ten: 20 - 10 =
    // 10.
    tap("Fuse", 1);
    EXPECT_EQ(stock(2), 10);
    // Thirty minutes less 54 seconds is 29min 6sec, and the time that has run besides takes the
    // countdown to 29min 5sec.
    skip(54'000);
    frames(31);
    EXPECT_TRUE(shows("29min 5sec") && shows("10"));
    EXPECT_EQ(find_all("Fuse").size(), 1);

    // Goes past the end of the fusion. Kind 3 is discovered by it, so three rows now offer Fuse
    // where one did during the countdown.
    skip(30 * minutes);
    frames(31 + 11);
    EXPECT_EQ(stock(3), 1);
    EXPECT_TRUE(shows("ess3"));
    EXPECT_EQ(find_all("Fuse").size(), 3);
    EXPECT_FALSE(shows("timer") || shows("Instantly"));
}

TEST_F(Essences, InstantlyWaitsForItsFadeAndNeedsAnAdvert) {
    // Ten thousand and ten leaves exactly 10'000 after the fusion, shown as 10K. Kinds 1 to 9 are
    // discovered but empty, which puts kind 10 far enough along to need the drags.
    start([] { give_essences({0, 0, 0, 0, 0, 0, 0, 0, 0, 10'010}); });
    open_page("icon1");
    for (int drags = 0; drags < 3; ++drags) drag(design_point(600, 150), -550, 0);
    tap("Fuse");
    // At 0.8 seconds the button is still fading in and the tap on it must do nothing; after 0.3
    // seconds more it answers. The stock of kind 11 is still 0 after both taps, as the second one
    // finds no advert.
    seconds(0.8);
    tap("Instantly");
    seconds(0.3);
    game->host.adverts.mode = Adverts::none;
    tap("Instantly");
    EXPECT_TRUE(shows(text(Text::no_advert)));
    tap("Ok");
    EXPECT_EQ(stock(11), 0);

    game->host.adverts.mode = Adverts::ready;
    tap("Instantly");
    EXPECT_EQ(stock(11), 1);
    frames(31);
    drag(design_point(600, 150), -550, 0);
    EXPECT_TRUE(shows("ess11") && shows("10K"));
    EXPECT_LT(find("Fuse").bounds.x, find("ess10").centre().x);
}

TEST_F(Essences, TimersThatCameDueWhileClosedFinishOnceWithThePlanetShut) {
    // Sets the timers by hand, so the ten essences that a tap on Fuse would have taken stay in
    // stock. Pickaxe 4 gets a time stamp but no essence, and kind 11 a fusion stamp from the
    // distant past; neither may add to the stocks counted below.
    start([] {
        give_essences({10});
        L_essenc::essenc_array[1].start_mutation = Main::now_date_time;
        Kirka::es_kirk_array[3] = 1;
        Kirka::es_kirk_time_array[3] = Main::now_date_time;
        // Stamps that only a damaged save holds.
        L_essenc::essenc_array[11].start_mutation = Kirka::es_kirk_time_array[4] = 1;
    });
    // Play is not pressed after this restart or the later ones, so the timers have to finish while
    // the menu is up.
    restart(29 * minutes);
    frames(31);
    EXPECT_EQ(stock(1) + stock(2), 10);

    // The first launch completes the thirty minutes: kind 1 goes from 10 to 11 with the piece out
    // of pickaxe 3, and the fusion gives one of kind 2. The second launch must find the same
    // numbers, or a finished timer would pay again.
    for (int launches = 0; launches < 2; ++launches) {
        restart(1 * minutes);
        frames(31);
        EXPECT_EQ(stock(1), 11);
        EXPECT_EQ(stock(2), 1);
        EXPECT_EQ(Kirka::es_kirk_array[3], 0);
    }
}

TEST_F(Essences, APickaxeHoldsOneEssenceUntilItsTakeOutIsOver) {
    start([] {
        give_essences({1, 1200});
        reveal_pickaxes(1);
    });
    open_page("icon2");
    EXPECT_TRUE(shows("50 %") && shows("3 %"));
    EXPECT_FALSE(shows("Take out") || shows("#2"));
    tap("Insert");
    EXPECT_TRUE(shows("1200"));
    tap("Select", 0);
    EXPECT_EQ(Kirka::es_kirk_array[1], 1);
    EXPECT_FALSE(shows("fon_2scr"));

    tap("Take out");
    seconds(0.6);
    EXPECT_THAT(texts(), Contains("29min 59sec"));
    tap("ess1");
    // The single piece of kind 1 sits in the pickaxe, so its stock is 0 and its red button must
    // not respond.
    tap("card_gem_scr4_button_red", 0);
    EXPECT_FALSE(shows("award_fon_1"));
    tap("Select");
    EXPECT_TRUE(shows(text(Text::pickaxe_has_essence)));
    tap("Ok");
    tap_at(design_point(320, 440));
    // 0 + 1200: the refused choice took nothing from kind 2, and the piece of kind 1 is not back
    // yet.
    EXPECT_EQ(stock(1) + stock(2), 1200);

    game->host.adverts.mode = Adverts::none;
    // Without an advert the essence stays in the pickaxe; with one it returns to stock at once and
    // the slot is empty again.
    tap("Instantly");
    tap("Ok");
    EXPECT_EQ(Kirka::es_kirk_array[1], 1);
    game->host.adverts.mode = Adverts::ready;
    tap("Instantly");
    EXPECT_EQ(stock(1), 1);
    EXPECT_TRUE(shows("ess0"));
    EXPECT_FALSE(shows("timer") || shows("Instantly") || shows("Take out"));
}

TEST_F(Essences, OpeningThePageEndsTheTakeOutsThatAreDue) {
    start([] {
        give_essences({0});
        reveal_pickaxes(2);
    });
    // The hub is opened before the stamps are set, so that it is the step to the page that finds
    // them due.
    tap_tab(5);
    for (const int pickaxe : {1, 2}) {
        Kirka::es_kirk_array[pickaxe] = 1;
        Kirka::es_kirk_time_array[pickaxe] = Main::now_date_time - 30 * minutes;
    }
    // The pointer events go straight to the stage, with no frames asked for before the check, so
    // opening the page must itself settle both take-outs: 0 + 1 + 1 = 2.
    const Point icon = find("icon2").centre();
    game->stage.pointer_down(icon);
    game->stage.pointer_up(icon);
    EXPECT_EQ(stock(1), 2);
    EXPECT_FALSE(shows("Instantly"));
}

TEST_F(Essences, ADragOfTheRowsOpensNothingAndThePickListFollowsThePickaxe) {
    start([] {
        give_essences({1, 1, 1, 1, 1, 1});
        reveal_pickaxes(5);
    });
    open_page("icon2");
    // Starts on a button but moves 15 points, which must count as scrolling and not as a tap.
    drag(find("Insert", 1).centre(), 0, -15);
    EXPECT_FALSE(shows("fon_2scr"));

    for (int drags = 0; drags < 2; ++drags) drag(design_point(200, 360), 0, -250);
    // The same six kinds are in stock for both lists. This lower row gives eleven multipliers and
    // the second row six, so the list is made for the pickaxe it was opened from.
    tap("Insert");
    for (int drags = 0; drags < 3; ++drags) drag(design_point(300, 360), 0, -300);
    EXPECT_THAT(multipliers(),
                ElementsAre("x13", "x10", "x7", "x4", "x2", "x14", "x15", "x20", "x15", "x8", "x3"));
    tap(cross);

    for (int drags = 0; drags < 2; ++drags) drag(design_point(200, 110), 0, 250);
    tap("Insert", 1);
    EXPECT_THAT(multipliers(), ElementsAre("x13", "x10", "x7", "x14", "x15", "x20"));
}

TEST_F(Essences, TheShopCardsWindowInsertsAndThenShowsTheMultipliers) {
    start([] {
        give_essences({0, 0, 1});
        reveal_pickaxes(2);
        L_planet::level(Amulet::neptune) = 1;
    });
    tap("kirka_70");
    tap("ess0", 1);
    EXPECT_TRUE(shows("Multiplier of mining (Including bonuses)"));
    tap("Chance of mining");
    tap(text(Text::go_to_essences));
    // The same point is tapped twice in this test. Here the list must stay open, as the drag and
    // Select after it need it; once the essence is in, the tap closes the window.
    tap_at(design_point(320, 450));
    drag(design_point(300, 400), 0, -250);
    tap("Select");

    EXPECT_EQ(Kirka::es_kirk_array[2], 3);
    EXPECT_THAT(multipliers(), ElementsAre("x6", "x3", "x2"));
    EXPECT_FALSE(shows(text(Text::go_to_essences)));
    tap_at(design_point(320, 450));
    EXPECT_FALSE(shows("Chance of mining"));
    EXPECT_TRUE(shows("ess3"));
}

TEST_F(Essences, FromAThousandPearlsToTheFirstAmulet) {
    start([] {
        L_prestige::now_count_prestige2 = 1000;
        // Just the price of the second pickaxe, bought further down.
        main_param::total_many = 2500;
    });
    EXPECT_EQ(dig(), 1);

    // A set holds five essences, so a fusion takes more pearls than open the planet.
    game->host.random.fixed = 0.5;
    open_page(text(Text::buy_essences));
    tap("Buy", 0);
    tap("Close");
    // Tops up to 1000 + 1970 = 2970 pearls, which three sets use up entirely; they give 15
    // essences, five a set.
    L_prestige::now_count_prestige2 += 1970;
    tap(cross);
    tap(text(Text::buy_essences));
    tap("Buy", 0);
    tap(text(Text::buy_set_again));
    tap("Close");
    tap(cross);
    EXPECT_EQ(L_prestige::balance(), 0);
    EXPECT_EQ(stock(1), 15);

    frames(11);
    tap("icon1");
    tap("Fuse");
    // The fusion took ten of the fifteen. Twenty of its thirty minutes pass while the game is
    // closed, which leaves just under ten.
    restart_and_play(20 * minutes);
    open_page("icon1");
    frames(31);
    EXPECT_TRUE(shows("9min 59sec") && shows("5"));
    skip(10 * minutes);
    frames(31);
    EXPECT_EQ(stock(2), 1);

    open_page("icon2");
    tap("Insert", 0);
    tap("Select", 0);
    EXPECT_EQ(dig(), 2);

    tap("kirka_70");
    // Pickaxe 1 is filled by now, so the first empty slot in the shop belongs to pickaxe 2.
    tap("ess0", 0);
    tap(text(Text::go_to_essences));
    tap("Select", 1);
    tap("Ok");
    tap("buy_new_kirka_card_button_green");
    EXPECT_EQ(dig(), 3);

    open_page("icon2");
    tap("Take out", 1);
    // The essence keeps working during its take-out: the dig still gives 3 after twenty minutes,
    // and 1 when the other ten are over.
    restart_and_play(20 * minutes);
    EXPECT_EQ(dig(), 3);
    open_page("icon2");
    frames(11);
    EXPECT_TRUE(shows("9min 59sec"));
    restart_and_play(10 * minutes);
    frames(11);
    EXPECT_EQ(dig(), 1);
    EXPECT_EQ(stock(2), 1);

    L_planet::meteor = 10;
    open_page("icon3");
    tap("Create the amulet", 0);
    tap("Pay normal price");
    restart_and_play(0);
    // The restart with no closed time checks that the purchase was saved. Kind 1 has gone 15 - 10
    // for the fusion, - 1 into the pickaxe, - 1 for the amulet, which leaves 3.
    EXPECT_EQ(L_planet::meteor, 0);
    EXPECT_EQ(stock(1), 3);
    EXPECT_EQ(dig(), 1.25);
}

TEST_P(Tour, PlanetHubAndFusion) {
    start_tour();
    tap_tab(5);
    if (!GetParam().late_game) {
        inspect("planet-locked");
        tap("Ok");
        // Opens the planet for the early game, whose first visit was stopped by the notice.
        L_prestige::now_count_prestige2 = 1000;
        tap_tab(5);
        tap("icon3");
        inspect("amulets-locked");
        tap("Ok");
    }
    inspect("planet-hub");
    tap("icon1");
    if (GetParam().late_game) {
        stock(1) = 9;
        tap(text(Text::fuse), 0);
        inspect("fusion-alert");
        tap("Ok");
        tap(text(Text::fuse), 1);
        // Gives the fading buttons time to appear; they take more than 0.8 seconds.
        seconds(1.5);
    }
    inspect("fusion");
}

TEST_P(Tour, EssenceInsertion) {
    start_tour([] {
        L_prestige::bonus_count_prestige = 1000;
        reveal_pickaxes(3);
        if (!GetParam().late_game) return;
        L_planet::level(Amulet::neptune) = L_planet::max_lvl;
        stock(10) = 0;
    });
    tap_tab(5);
    tap("icon2");
    if (GetParam().late_game) {
        for (int drags = 0; drags < 5; ++drags) drag(design_point(200, 350), 0, -240);
        tap(text(Text::take_out), 0);
        seconds(1);
    }
    inspect("insertion");
    tap(essence_picture(Kirka::es_kirk_array[GetParam().late_game ? 11 : 1]), 0);
    if (GetParam().late_game) {
        for (int drags = 0; drags < 6; ++drags) drag(design_point(300, 360), 0, -300);
    }
    inspect("pick-list");
    if (!GetParam().late_game) return;
    tap(text(Text::select));
    inspect("pick-refused");
}

TEST_P(Tour, PickaxeInformation) {
    start_tour([] { reveal_pickaxes(1); });
    const int essence = Kirka::es_kirk_array[main_param::my_kirka];
    tap("kirka_70");
    tap(essence_picture(essence), essence == 0 ? 0 : -1);
    inspect("pickaxe-info");
    // The way to the pick list is offered for an empty slot; with an essence in it the walk ends
    // here.
    if (essence != 0) return;
    tap(text(Text::go_to_essences));
    inspect("pickaxe-info-list");
}

}  // namespace

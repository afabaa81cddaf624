/*
 * Checks both directions of save_record: what encode writes for a running game, and what restore
 * makes of a record, whole or damaged. Records are built by hand with the small helpers and loaded
 * into a fresh game; the outcome is read from the game's static fields, or by encoding again and
 * decoding the result. The game's state is global, so load starts a new game before each restore;
 * otherwise one case's numbers would reach the next. The order of keys and numbers is tied to
 * visit_saved_numbers, so both must change together.
 */
#include "save_load/save_record.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "Logic/L_scr_4.h"
#include "platform/storage/amf3_reader.h"
#include "save_load/saved_fields.h"
#include "support/host_test.h"

namespace {

using namespace platform::amf3;
using Members = decltype(Object::members);
using Offer = Jevel_facory_upgrades_state;
using testing::ElementsAre;

Value number(double value) {
    return Value(value);
}

Value list(std::vector<Value> elements) {
    return Value(Array{std::move(elements)});
}

Value record(Members members) {
    return Value(Object{std::move(members)});
}

// A space follows each key, the last one too, so the expected texts end in a space. The value must
// be an object, because object() is dereferenced unchecked.
std::string keys_of(const Value& object) {
    std::string keys;
    for (const auto& [key, value] : object.object()->members) keys += key + ' ';
    return keys;
}

// Walks depth first and appends numbers in the order they stand in the record, so a whole save can
// be compared with a flat list. Strings are passed over, and of an array just the dense part is
// read.
void collect_numbers(const Value& value, std::vector<double>& numbers) {
    if (value.number()) numbers.push_back(*value.number());
    if (value.array()) {
        for (const Value& element : value.array()->dense) collect_numbers(element, numbers);
    }
    if (value.object()) {
        for (const auto& [key, member] : value.object()->members) collect_numbers(member, numbers);
    }
}

class SaveRecord : public HostTest {
protected:
    SaveRecord() { begin_new_game(); }

    static Value saved() { return decode(save_record::encode()); }

    // Keys left out of `members` count as missing, so `load({})` restores an empty record.
    static void load(Members members) {
        begin_new_game();
        save_record::restore(record(std::move(members)));
    }
};

TEST_F(SaveRecord, KeysAndFieldsStandInTheirOrder) {
    // In a new game many neighbouring numbers are equal, and two fields written in each other's
    // place would go unnoticed.
    fill_every_saved_field();
    const Value game = saved();
    EXPECT_EQ(
        keys_of(game),
        "L1_res L2_open_people L2_peoples_array L3_gem_bonus_cost L3_gem_bonus_count "
        "L3_gem_bonus_count_upgrade_count scr4_auto_sell_any_prise scr4_auto_sell_best_prise MP_my_kirka "
        "MP_total_many sr_res_open mine_updates_levels_array now_time total_earned_many poproshaika version "
        "prize_time_game prize_time_game_ad now_count_prestige p_free_worker p_start_many p_start_kirka "
        "p_speed_work p_sale_kirk p_bonus_click p_crit_bonus_find p_crit_bonus_count p_bonus_meteor "
        "p_bonus_papers p_spend_count_prestige p_bonus_count_prestige p_one_restart scr2_free_worker "
        "scr2_bonus_worker kirk_array es_kirk_array es_kirk_time_array essence_array open_es_scr papers_now "
        "time_last_paper open_planet_array planet_timer_array meteor buy_new_kirk sound_on music_on "
        "Factory_logick_open_tseh Factory_logick_count_of_prof_worker Factory_logick_count_of_normal_worker "
        "Factory_logick_timer_now Factory_logick_level_of_tseh_array "
        "Factory_logick_count_of_total_make_items Factory_logick_count_of_total_earn_array "
        "Factory_logick_count_of_total_make_items_array Factory_logick_level_of_effect_array "
        "Factory_logick_levels_facory_array_1 Factory_logick_levels_facory_array_2 "
        "Factory_logick_levels_facory_array_3 Factory_logick_level_of_factory_save "
        "Factory_logick_time_finish_tseh_array L_prestige_bonus_factory Jevel_facory_upgrades_color "
        "Jevel_facory_upgrades_bonus_1 Jevel_facory_upgrades_bonus_2 Jevel_facory_upgrades_bonus_3 "
        "main_param_big_numbers_sposob_otobrajenia main_param_shoved_GDRP have_save ");
    EXPECT_EQ(keys_of(game["L2_peoples_array"][449]),
              "gem name kirka_level get_many last_timer percent_polz new_gem ");
    EXPECT_EQ(keys_of(game["essence_array"][11]),
              "count start_mutation open bonus_array bonus_1 bonus_2 bonus_3 bonus_4 bonus_5 bonus_6 bonus_7 "
              "bonus_8 ");

    std::vector<double> written;
    collect_numbers(game, written);
    // The two lists must agree in order as well as in value. Worker names are strings and stand in
    // neither.
    std::vector<double> expected = game_snapshot().numbers;
    // The record ends with have_save, which is 1 and is not among the visited numbers.
    expected.push_back(1);
    EXPECT_EQ(written, expected);
}

// Slot 0 of these arrays holds no data, and a new game writes it as undefined. After a load, even
// of an empty record, a worker's gem[0] is written as the number 0 instead.
TEST_F(SaveRecord, SlotZeroIsUndefinedExceptInBagsThatWereLoaded) {
    const Value game = saved();
    EXPECT_EQ(game["L1_res"].array()->dense.size(), 55);
    EXPECT_FALSE(game["L1_res"][0].number());
    EXPECT_FALSE(game["essence_array"][0].object());
    EXPECT_FALSE(game["L2_peoples_array"][0]["gem"][0].number());
    load({});
    EXPECT_EQ(saved()["L2_peoples_array"][0]["gem"][0].number(), 0);
}

// Each row stores one value under one key and gives the number that the next save then holds.
// Fractions are cut (p_speed_work 2.9 gives 2), values beyond a limit move to it (MP_my_kirka 55
// gives 54), and a value of the wrong type gives the default (MP_total_many "12" gives 0).
TEST_F(SaveRecord, NumbersAreTakenClampedOrDefaulted) {
    const Value missing;
    const struct {
        std::string key;
        Value stored;
        double loaded;
    } cases[] = {
        {"version", missing, 0},
        {"Factory_logick_count_of_normal_worker", missing, 0},
        {"Jevel_facory_upgrades_color", missing, 0},
        {"scr4_auto_sell_best_prise", missing, 0},
        {"scr4_auto_sell_any_prise", number(-2), -2},
        {"sound_on", missing, 1},
        {"music_on", number(-1), 1},
        {"music_on", number(0), 0},
        {"now_time", number(-1), host.clock.wall},
        {"now_time", number(0), 0},
        {"meteor", number(-1), 0},
        {"MP_total_many", number(1e300), 1e300},
        {"MP_total_many", number(INFINITY), std::numeric_limits<double>::max()},
        {"MP_total_many", number(-INFINITY), 0},
        {"MP_total_many", number(NAN), 0},
        {"meteor", number(INFINITY), std::numeric_limits<double>::max()},
        {"p_speed_work", number(INFINITY), 45},
        {"L2_open_people", number(INFINITY), 450},
        {"MP_total_many", Value("12"), 0},
        {"MP_total_many", list({number(12)}), 0},
        {"MP_my_kirka", number(0), 1},
        {"MP_my_kirka", number(55), 54},
        {"p_start_kirka", number(0.5), 1},
        {"p_start_kirka", number(54), 46},
        {"p_speed_work", number(2.9), 2},
        {"L_prestige_bonus_factory", number(46), 45},
        {"L2_open_people", number(-1), 0},
        {"L2_open_people", number(1e18), 450},
        {"Factory_logick_open_tseh", number(12), 11},
        {"p_one_restart", number(0), 2},
    };
    for (const auto& c : cases) {
        // papers_now goes along in every row to show that a bad or missing neighbour does not stop
        // the other fields from loading.
        load({{c.key, c.stored}, {"papers_now", number(7)}});
        EXPECT_EQ(saved()[c.key].number(), c.loaded) << c.key;
        EXPECT_EQ(L_mine_update::papers_now, 7) << c.key;
    }
}

// Lists may be shorter or longer than the game's arrays, sparse, or no list at all. In L1_res the
// 9 in slot 0 is ignored, the undefined slot 2 becomes 0, and the slots past the end stay 0. Index
// 55 of the sparse list lies past the last slot, 54, and is dropped.
TEST_F(SaveRecord, ArraysOfAnyLengthLoadAsFarAsTheyFit) {
    load({{"L1_res", list({number(9), number(1.5), Value(), number(3)})},
          {"open_planet_array", list(std::vector(5000, number(101)))},
          {"es_kirk_array", Value(Array{.sparse = {{2, number(-1)}, {54, number(12)}, {55, number(1)}}})},
          {"planet_timer_array", number(4)}});
    EXPECT_EQ(L_scr_1::res, (PerGemKind<double>{0, 1.5, 0, 3}));
    EXPECT_EQ(L_planet::open_planet[11], 100);
    EXPECT_EQ(Kirka::es_kirk_array[2], 0);
    EXPECT_EQ(Kirka::es_kirk_array[54], 11);
}

TEST_F(SaveRecord, BrokenRecordsKeepWhatIsSound) {
    const Value worker = record({{"gem", list({Value(), number(-3), Value("x"), number(2.5)})},
                                 {"name", Value("# 2:Ян")},
                                 {"kirka_level", number(99)}});
    const Value essence = record({{"count", number(4)}, {"bonus_array", list(std::vector(3, number(7)))}});
    load({{"L2_peoples_array", list({Value(), worker})}, {"essence_array", list({Value(), essence})}});

    const auto& workers = L_scr_2::peoples_array;
    // Workers fill their array from slot 0, unlike gem kinds, so this entry is a real worker. Its
    // record is undefined and it keeps a generated name.
    EXPECT_THAT(workers[0].name, testing::StartsWith("# 1:"));
    EXPECT_EQ(workers[449].kirka_level, 1);
    // The gem list holds -3 and a text in slots 1 and 2. Both become 0 without costing the sound
    // 2.5 in slot 3.
    EXPECT_EQ(workers[1].gem, (PerGemKind<double>{0, 0, 0, 2.5}));
    EXPECT_EQ(workers[1].name, "# 2:Ян");
    EXPECT_EQ(workers[1].kirka_level, 54);
    EXPECT_EQ(L_essenc::essenc_array[1].count, 4);
    // The stored list is 7, 7, 7. Slot 0 is ignored, slot 1 is limited to 2, slot 2 keeps its 7,
    // and the four slots the list does not reach get 1.
    EXPECT_THAT(L_essenc::essenc_array[1].bonus_array, ElementsAre(0, 2, 7, 1, 1, 1, 1));
    EXPECT_EQ(L_essenc::essenc_array[11].bonus_array[4], 800);
}

// The lowest count allowed is minus the bonus count: with 10 bonus pearls -4 stays and -40 rises
// to -10, while with none -4 rises to 0.
TEST_F(SaveRecord, PearlDebtIsKeptAsFarAsBonusPearlsCoverIt) {
    for (const auto [stored, bonus, loaded] : {std::array{-4, 10, -4}, {-40, 10, -10}, {-4, 0, 0}}) {
        load({{"now_count_prestige", number(stored)}, {"p_bonus_count_prestige", number(bonus)}});
        EXPECT_EQ(L_prestige::now_count_prestige2, loaded);
    }
}

TEST_F(SaveRecord, InvalidFactoryOfferIsDropped) {
    using Numbers = std::array<int, 4>;
    // Each pair is colour and three bonuses, as stored and as loaded. Equal bonuses are fine, as
    // in 2, 1, 7, 7. The bonuses are dropped together: 1, 3, 0, 2 keeps its colour but loses all
    // three. Without a colour the bonuses go too, and colour 3 without bonuses loads as 4.
    const std::pair<Numbers, Numbers> cases[] = {{{2, 1, 7, 7}, {2, 1, 7, 7}},
                                                 {{1, 3, 0, 2}, {1, 0, 0, 0}},
                                                 {{0, 3, 2, 8}, {0, 0, 0, 0}},
                                                 {{3, 0, 0, 0}, {4, 0, 0, 0}}};
    for (const auto& [stored, loaded] : cases) {
        load({{"Jevel_facory_upgrades_color", number(stored[0])},
              {"Jevel_facory_upgrades_bonus_1", number(stored[1])},
              {"Jevel_facory_upgrades_bonus_2", number(stored[2])},
              {"Jevel_facory_upgrades_bonus_3", number(stored[3])}});
        EXPECT_EQ((Numbers{Offer::color, Offer::bonus_1, Offer::bonus_2, Offer::bonus_3}), loaded);
    }
}

// None of the three values checked here is among the visited numbers, so restore has to work them
// out again from the fields that are stored.
TEST_F(SaveRecord, WhatIsNotSavedIsRecomputed) {
    load({{"total_earned_many", number(144e6)},
          {"now_count_prestige", number(2)},
          {"open_planet_array", list({Value(), number(0), number(1)})},
          {"mine_updates_levels_array", list({number(0), number(1)})}});
    EXPECT_EQ(L_prestige::total_count_prestige, 10);
    // The product is 143, but 1.1 and 1.3 have no exact binary form, so the comparison allows for
    // rounding.
    EXPECT_DOUBLE_EQ(L_scr_4::array_price_all_gem_now[1], 100 * 1.1 * 1.3);
    EXPECT_NEAR(L_mine_update::temp_percents, 10.345, 1e-9);
}

}  // namespace

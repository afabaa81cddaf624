/*
 * Turns the state that is spread over the game's rule classes into one AMF 3 object and back. One
 * list of keys drives both directions: `encode` runs it with a `FieldSaver` and `restore` with a
 * `FieldLoader`, so a key added to the list is both saved and loaded. The load rules guard single
 * fields; `restore` then mends what depends on several fields at once, and recomputes derived
 * values last. Loading finds members by key, so renaming a key loses its value in existing saves,
 * while moving one changes only the order of writing.
 */
#include "save_load/save_record.h"

#include <algorithm>
#include <limits>

#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/Kirka.h"
#include "Logic/L_mine_update.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_1.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_3.h"
#include "Logic/L_scr_4.h"
#include "Logic/planet/L_essenc.h"
#include "Logic/planet/L_planet.h"
#include "Logic/screen_state.h"
#include "Logic/show_res.h"
#include "save_load/field_transfer.h"
#include "shell/main_param.h"
#include "shell/sound.h"

namespace save_record {
namespace {

using Factory = Factory_logick;
using Offer = Jevel_facory_upgrades_state;

constexpr std::string_view mark_key = "have_save";

// The default lower bound of 0 would turn a stored -5 into 0; this one keeps it. Negative infinity
// still lies below the bound and gives the fallback 0.
constexpr LoadRule any_number{.lowest = std::numeric_limits<double>::lowest()};
// The default rule, which the next two repeat under other names: zero and above pass, while -5,
// NaN or a missing key gives 0.
constexpr LoadRule amount;
constexpr LoadRule stamp;
constexpr LoadRule flag;
// The two ends differ: a stored 1.7 is lowered to 1, but -1.5 is not raised to -1 and gives the
// fallback 0.
constexpr LoadRule progress{.lowest = -1, .highest = 1};
// `highest` is inclusive, here and in the rules below, so 0 passes as well as 1 to
// `gem_kind_count`.
constexpr LoadRule gem_kind{.highest = gem_kind_count};
constexpr LoadRule essence_kind{.highest = essence_kind_count};
constexpr LoadRule worker_count{.highest = worker_record_count};
constexpr LoadRule open_workshops{.highest = workshop_count};
constexpr LoadRule amulet_level{.highest = L_planet::max_lvl};
constexpr LoadRule pearl_level{.highest = L_card_p::count_of_levels};
// The range starts at 1, so a stored 0 is refused and gives 1, just as a missing key does.
constexpr LoadRule pickaxe{.lowest = 1, .highest = pickaxe_count, .fallback = 1};
// Reaches one above the highest pearl level, as this value starts at 1 where `pearl_level` starts
// at 0.
constexpr LoadRule start_pickaxe{.lowest = 1, .highest = L_card_p::count_of_levels + 1, .fallback = 1};

// These have no table to end them. The limits lie beyond what can be bought, and keep sums within an int and
// powers finite.
constexpr LoadRule count{.highest = 1'000'000'000};
constexpr LoadRule mine_level{.highest = 500};
// A stored 1200 loads as 1000: a level that is too high is cut, not reset.
constexpr LoadRule workshop_level{.highest = 1000};

template <typename Keys>
void list_worker_fields(Keys& keys, people_array_item& worker) {
    // `loaded` decides whether slot 0 takes part. While it is false, saving writes undefined there
    // and loading leaves the slot alone; `restore` sets it, so later saves include the slot.
    keys.numbers("gem", worker.gem, worker.loaded ? from_0 : from_1, amount);
    keys.text("name", worker.name);
    keys.number("kirka_level", worker.kirka_level, pickaxe);
    keys.number("get_many", worker.get_many, amount);
    keys.number("last_timer", worker.last_timer, stamp);
    keys.number("percent_polz", worker.percent_polz, progress);
    keys.number("new_gem", worker.new_gem, gem_kind);
}

template <typename Keys>
void list_essence_fields(Keys& keys, essenc_array_item& essence) {
    keys.number("count", essence.count, amount);
    keys.number("start_mutation", essence.start_mutation, stamp);
    keys.number("open", essence.open, flag);
    // A refused or missing entry becomes 1 instead of 0, though a stored 0 is within range and
    // stays 0.
    keys.numbers("bonus_array", essence.bonus_array, from_1, amount.otherwise(1));
    keys.number("bonus_1", essence.bonus_1, any_number);
    keys.number("bonus_2", essence.bonus_2, any_number);
    keys.number("bonus_3", essence.bonus_3, any_number);
    keys.number("bonus_4", essence.bonus_4, any_number);
    keys.number("bonus_5", essence.bonus_5, any_number);
    keys.number("bonus_6", essence.bonus_6, any_number);
    keys.number("bonus_7", essence.bonus_7, any_number);
    keys.number("bonus_8", essence.bonus_8, any_number);
}

/// The save format: every key in the order in which it is written, with its field and its load rule.
/// A missing key does not always give a new game's value: `version`, the good-price switch, the factory's
/// normal staff and its offer's rarity all load as 0.
template <typename Keys>
void list_keys(Keys& keys) {
    // With `from_1`, loading leaves slot 0 of the array as it was. The undefined that saving puts
    // there keeps the stored indices equal to the array's own.
    keys.numbers("L1_res", L_scr_1::res, from_1, any_number);
    keys.number("L2_open_people", L_scr_2::open_people, worker_count);
    // The template argument has to be spelled out, since the bare name of a function template
    // gives `records` nothing to deduce its parameter type from.
    keys.records("L2_peoples_array", L_scr_2::peoples_array, from_0, list_worker_fields<Keys>);
    keys.numbers("L3_gem_bonus_cost", L_scr_3::gem_bonus_cost, from_0, any_number);
    keys.numbers("L3_gem_bonus_count", L_scr_3::gem_bonus_count, from_0, amount);
    keys.numbers("L3_gem_bonus_count_upgrade_count", L_scr_3::gem_bonus_count_upgrade_count, from_0, count);
    keys.number("scr4_auto_sell_any_prise", scr4_sprite_state::auto_sell_any_prise, any_number);
    keys.number("scr4_auto_sell_best_prise", scr4_sprite_state::auto_sell_best_prise, any_number);
    keys.number("MP_my_kirka", main_param::my_kirka, pickaxe);
    keys.number("MP_total_many", main_param::total_many, amount);
    keys.numbers("sr_res_open", show_res::res_open, from_0, flag);
    keys.numbers("mine_updates_levels_array", L_mine_update::mine_updates_levels_array, from_0, mine_level);
    // A missing or refused number leaves the field as it was before the load, where plain `stamp`
    // would set it to 0.
    keys.number("now_time", main_param::now_time, stamp.or_unchanged());
    keys.number("total_earned_many", main_param::total_earned_many, amount);
    keys.number("poproshaika", main_param::poproshaika, flag);
    keys.number("version", main_param::version, amount);
    keys.number("prize_time_game", main_param::prize_time_game, stamp);
    keys.number("prize_time_game_ad", main_param::prize_time_game_ad, stamp);
    // Can rightly be negative, so no lower bound applies here. `limit_pearl_debt` checks it once
    // the bonus pearls, which come later in the list, are loaded too.
    keys.number("now_count_prestige", L_prestige::now_count_prestige2, any_number);
    keys.number("p_free_worker", L_prestige::free_worker, pearl_level);
    keys.number("p_start_many", L_prestige::start_many, pearl_level);
    keys.number("p_start_kirka", L_prestige::start_kirka, start_pickaxe);
    keys.number("p_speed_work", L_prestige::speed_work, pearl_level);
    keys.number("p_sale_kirk", L_prestige::sale_kirk, pearl_level);
    keys.number("p_bonus_click", L_prestige::bonus_click, pearl_level);
    keys.number("p_crit_bonus_find", L_prestige::crit_bonus_find, pearl_level);
    keys.number("p_crit_bonus_count", L_prestige::crit_bonus_count, pearl_level);
    keys.number("p_bonus_meteor", L_prestige::bonus_meteor, pearl_level);
    keys.number("p_bonus_papers", L_prestige::bonus_papers, amount);
    keys.number("p_spend_count_prestige", L_prestige::spend_count_prestige, amount);
    keys.number("p_bonus_count_prestige", L_prestige::bonus_count_prestige, amount);
    keys.number("p_one_restart", L_prestige::one_restart, count);
    keys.number("scr2_free_worker", scr2_sprite_state::free_worker, worker_count);
    keys.number("scr2_bonus_worker", scr2_sprite_state::bonus_worker, worker_count);
    keys.numbers("kirk_array", Kirka::open_kirk, from_1, flag);
    keys.numbers("es_kirk_array", Kirka::es_kirk_array, from_1, essence_kind);
    keys.numbers("es_kirk_time_array", Kirka::es_kirk_time_array, from_1, stamp);
    keys.records("essence_array", L_essenc::essenc_array, from_1, list_essence_fields<Keys>);
    keys.number("open_es_scr", L_essenc::open_es_scr, flag);
    keys.number("papers_now", L_mine_update::papers_now, count);
    keys.number("time_last_paper", L_mine_update::time_last_paper, stamp);
    keys.numbers("open_planet_array", L_planet::open_planet, from_1, amulet_level);
    // Negative values survive here, unlike in `es_kirk_time_array`, where `stamp` turns them into
    // 0.
    keys.numbers("planet_timer_array", L_planet::planet_timer, from_1, any_number);
    keys.number("meteor", L_planet::meteor, amount.or_unchanged());
    keys.number("buy_new_kirk", buy_new_kirka_zone_state::mode_buy, flag.or_unchanged());
    // A record without this key loads 1, while a stored 0 stays 0. The next key works the same
    // way.
    keys.number("sound_on", sound::on, flag.otherwise(1));
    keys.number("music_on", sound::mus_on, flag.otherwise(1));
    keys.number("Factory_logick_open_tseh", Factory::open_tseh, open_workshops);
    keys.number("Factory_logick_count_of_prof_worker", Factory::count_of_prof_worker, count);
    keys.number("Factory_logick_count_of_normal_worker", Factory::count_of_normal_worker, count);
    keys.number("Factory_logick_timer_now", Factory::timer_now, stamp);
    keys.numbers("Factory_logick_level_of_tseh_array", Factory::level_of_tseh_array, from_1, workshop_level);
    keys.number("Factory_logick_count_of_total_make_items", Factory::count_of_total_make_items, amount);
    keys.numbers("Factory_logick_count_of_total_earn_array", Factory::count_of_total_earn_array, from_1,
                 amount);
    keys.numbers("Factory_logick_count_of_total_make_items_array", Factory::count_of_total_make_items_array,
                 from_1, amount);
    keys.numbers("Factory_logick_level_of_effect_array", Factory::level_of_effect_array, from_1, count);
    keys.numbers("Factory_logick_levels_facory_array_1", Factory::levels_facory_array_1, from_1, count);
    keys.numbers("Factory_logick_levels_facory_array_2", Factory::levels_facory_array_2, from_1, count);
    keys.numbers("Factory_logick_levels_facory_array_3", Factory::levels_facory_array_3, from_1, count);
    keys.number("Factory_logick_level_of_factory_save", Factory::level_of_factory_save, count);
    keys.numbers("Factory_logick_time_finish_tseh_array", Factory::time_finish_tseh_array, from_1, stamp);
    keys.number("L_prestige_bonus_factory", L_prestige::bonus_factory, pearl_level);
    keys.number("Jevel_facory_upgrades_color", Offer::color, count);
    keys.number("Jevel_facory_upgrades_bonus_1", Offer::bonus_1, count);
    keys.number("Jevel_facory_upgrades_bonus_2", Offer::bonus_2, count);
    keys.number("Jevel_facory_upgrades_bonus_3", Offer::bonus_3, count);
    keys.number("main_param_big_numbers_sposob_otobrajenia", main_param::big_numbers_sposob_otobrajenia,
                flag);
    keys.number("main_param_shoved_GDRP", main_param::shoved_GDRP, flag);
}

/// Pearls in hand fall below zero when bonus pearls help to pay, but no further than those reach.
void limit_pearl_debt() {
    // With 5 bonus pearls and a negative balance, the pearls in hand become -5, however low the
    // stored number was. In floating point, 0 - 0 is plain zero, where negating a zero bonus would
    // give -0.
    if (L_prestige::balance() < 0) L_prestige::now_count_prestige2 = 0 - L_prestige::bonus_count_prestige;
}

/// Whatever is wrong with the offer is drawn anew when the player next asks for it.
void repair_factory_offer() {
    constexpr int highest_rarity = 2;
    // Only the upper end needs a check, because the `count` rule has already turned negative
    // numbers into 0.
    if (Offer::color > highest_rarity) Offer::color = Offer::no_offer;
    const auto [lowest, highest] = std::minmax({Offer::bonus_1, Offer::bonus_2, Offer::bonus_3});
    // The three bonuses stand or fall together: 3, 0, 1 has a lowest value of 0, so all three are
    // cleared. Three zeros, as for a record without these keys, simply stay zeros.
    if (lowest < 1 || highest > factory_bonus_count) Offer::bonus_1 = Offer::bonus_2 = Offer::bonus_3 = 0;
}

}  // namespace

std::vector<std::uint8_t> encode() {
    // `saver` keeps a reference to this writer, so the writer has to outlive it. The bytes are
    // taken only after the object is closed.
    platform::amf3::Writer writer;
    FieldSaver saver(writer);
    writer.begin_object();
    list_keys(saver);
    // Written outside `list_keys` because the mark has no field to be loaded into.
    saver.number(mark_key, 1, flag);
    writer.end_object();
    return writer.take_bytes();
}

bool is_marked(const platform::amf3::Value& record) {
    // A missing key or a value that is no number gives an empty optional, which does not equal 1.
    // The local store asks for this mark before restoring; the file copy is accepted on being an
    // object.
    return record[mark_key].number() == 1;
}

void restore(const platform::amf3::Value& record) {
    FieldLoader loader(record);
    list_keys(loader);
    // Has to follow `list_keys`: set earlier, it would make the loader read slot 0 of `gem`, and
    // an undefined there would overwrite the slot with 0.
    for (people_array_item& worker : L_scr_2::peoples_array) worker.loaded = true;
    // These two repairs compare fields with one another, so they need every key loaded, and they
    // come before the calls below so that those see the corrected values.
    limit_pearl_debt();
    repair_factory_offer();

    // None of these writes what a later key would replace, so they can wait until every key is in.
    L_prestige::calculate_prestige();
    L_essenc::set_bonus_array();
    L_scr_4::init_after_load();
    L_mine_update::calculate();
}

}  // namespace save_record

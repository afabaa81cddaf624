/*
 * Builds the mine and plays out the digging. A tap runs f_dig, which has L_scr_1::click work out
 * the dig and then reads the outcome from the inherited state to float up a find or a miss. Both
 * draw on a ring of ten slots made at the start and used again in turn, so a new dig can take over
 * a slot that is still moving. main_bonuses matches the scenery to the upgrades bought, and the
 * smaller buttons lead to screens reached through Game_main.
 */
#include "Game/mine/scr1_sprite.h"

#include "Game/AD_and_bonus/bonus_12_h_main.h"
#include "Game/Game_main.h"
#include "Game/common/looks.h"
#include "Game/dialogs/Option_scr.h"
#include "Game/mine/Mine_update_scr.h"
#include "Game/shop/buy_new_kirka_sprite.h"
#include "Logic/L_scr_1.h"
#include "Logic/show_res.h"
#include "platform/chance_and_time.h"
#include "shell/Main_state.h"
#include "shell/main_param.h"
#include "shell/q.h"
#include "shell/sound.h"
#include "texts/Translater.h"

namespace {

constexpr Box mine{210, 55, 420, 260};
// Places both the button and the tap area over it, so the two move together.
constexpr Box dig_button{372, 312, 180, 60};

constexpr int rails_upgrade = 3;
constexpr int winch_upgrade = 6;

constexpr double float_start_y = 200;
// y grows downwards, so a find climbs from 200 to 100.
constexpr double float_rise = 100;
/// Finds wrap round sooner than misses, which leaves the last slots to runs of misses.
constexpr std::size_t slots_for_finds = 8;

/// Shows `object` at `at`, lifts it for a second and then fades it out.
void float_up(DisplayObject& object, At at) {
    // The slot may still be floating from an earlier dig, and its old animations would go on
    // pulling at the object.
    stop_animations(object);
    place(object, at);
    object.alpha = 1;
    animate(object, 1, {.y = q::r(float_start_y - float_rise)});
    // The fade waits for the one-second rise and takes half a second, so a slot is busy for 1.5
    // seconds.
    animate(object, 0.5, {.alpha = 0, .delay = 1});
}

bool is_bought(int upgrade) {
    return L_mine_update::mine_updates_levels_array[upgrade] > 0;
}

}  // namespace

// main_bonuses comes last because it needs the pictures that add_scenery makes.
void scr1_sprite::InitScreen() {
    add_scenery();
    add_buttons();
    add_find_slots();
    main_bonuses();
}

void scr1_sprite::add_scenery() {
    const auto add_upgrade = [this](int upgrade) {
        upgrade_pictures_[upgrade] = &add_image("bonus" + std::to_string(upgrade), {mine.x, mine.y});
    };
    // The order of adding sets the layers: 7 and 8 lie behind the mine, the others in front, with
    // the rope over 1 and 3 to 6, and 2 on top. Each number up to upgrade_count must be added
    // somewhere here, since main_bonuses follows the pointer of each one.
    for (const int upgrade : {7, 8}) add_upgrade(upgrade);
    add_image("mine", {mine.x, mine.y});
    for (const int upgrade : {1, 3, 4, 5, 6}) add_upgrade(upgrade);
    winch_rope_ = &add_image("bonus6_plus", {mine.x, mine.y});
    add_upgrade(2);
}

void scr1_sprite::add_buttons() {
    add_tap_area(mine, [this] { f_dig(); });
    // Gives only the picture and the caption. Its own click does nothing; the tap area added over
    // it does the digging.
    add_button(look::large_green, {dig_button.x, dig_button.y}, text(Text::dig), {});
    add_tap_area(dig_button, [this] { f_dig(); });
    add_button({"kirka_70", "kirka_70_pressed"}, {208, 304}, up_kirka_scr1);
    bonus_button_time_12h = &add_button({"bonus_button_scr1"}, {562, 304}, bonus_button_time_12h_click);
    mine_upd_button = &add_button({"mine_button_scr1"}, {290, 304}, mine_upd_button_click);
    add_button({"settings_roll"}, {590, 53}, click_button_option);
    add_button({"help_q_2"}, {590, 100}, button_click_help);
    add_button({"perl"}, {584, 146}, Game_main::open_prestige_panel);
    // Both stay hidden until show_upgrade_and_gift_buttons is called.
    bonus_button_time_12h->set_visible(false);
    mine_upd_button->set_visible(false);
}

void scr1_sprite::add_find_slots() {
    // In a container of their own the pictures would take taps meant for the mine beneath.
    for (FindSlot& slot : find_slots_) {
        slot.amount =
            &add_label("", {0, 0, 170, 50},
                       {.size = 26, .color = ink::white, .align = Align::right, .outline = ink::brown});
        // The first gem's picture merely fills the slot; float_find sets the right one before the
        // gem is seen.
        slot.gem = &add_image(gem_picture(1), {mine.x, mine.y});
        slot.critical_mark = &add_image("crit", {mine.x, mine.y});
        // The slots rest transparent, not hidden, because float_up shows them through alpha alone.
        slot.amount->alpha = slot.gem->g()->alpha = slot.critical_mark->g()->alpha = 0;
    }
}

void scr1_sprite::show_upgrade_and_gift_buttons() {
    mine_upd_button->set_visible(true);
    bonus_button_time_12h->set_visible(true);
}

// Upgrades count from 1, so the default of 0 matches none and the scenery changes without a fade.
void scr1_sprite::main_bonuses(int n) {
    for (int upgrade = 1; upgrade <= L_mine_update::upgrade_count; ++upgrade) {
        Bitmap& picture = *upgrade_pictures_[upgrade]->g();
        picture.visible = is_bought(upgrade);
        if (upgrade != n) continue;
        stop_animations(picture);
        picture.alpha = 0;
        animate(picture, 2, {.alpha = 1});
    }
    // The rope needs both upgrades, so it cannot be tied to a single level as the other pictures
    // are.
    winch_rope_->set_visible(is_bought(winch_upgrade) && is_bought(rails_upgrade));
}

void scr1_sprite::f_dig() {
    // Has to run first: the lines below read the count and the gem of this dig.
    L_scr_1::click();
    // A random value of 0.5 gives an anchor of 380. The amount, the gem and the critical mark are
    // placed relative to it.
    const double anchor_x = 280 + 200 * platform::random_unit();
    if (count_gem_click > 0) {
        show_res::reveal(nomber_gem_click);
        float_find(anchor_x);
    } else {
        float_miss(anchor_x);
    }
    sound::random_kirka();
}

void scr1_sprite::float_find(double anchor_x) {
    const FindSlot& slot = find_slots_[nomer_of_array];
    slot.amount->set_text("+" + q::get_string_many(count_gem_click));
    slot.gem->new_preload_texture(gem_picture(nomber_gem_click));
    // The label is 170 wide and aligned right, so it ends at anchor_x + 20, which leaves 12 units
    // before the gem.
    float_up(*slot.amount, {anchor_x - 150, float_start_y});
    float_up(*slot.gem->g(), {anchor_x + 32, float_start_y});

    Bitmap& mark = *slot.critical_mark->g();
    // Clears a mark left by an earlier critical find in this slot, which would otherwise float
    // beside a plain one.
    stop_animations(mark);
    mark.alpha = 0;
    if (crit == 1) float_up(mark, {anchor_x + 82, float_start_y + 10});
    // Finds alone go round slots 0 to 7. After misses have led to slot 8, a find there continues
    // at 9 % 8 = 1.
    nomer_of_array = (nomer_of_array + 1) % slots_for_finds;
}

// Uses only the slot's label and leaves its gem and mark alone.
void scr1_sprite::float_miss(double anchor_x) {
    Label& amount = *find_slots_[nomer_of_array].amount;
    amount.set_text(text(Text::empty_find));
    float_up(amount, {anchor_x - 150, float_start_y});
    // Misses go on through the whole array, from slot 7 to 8 and 9 and then back to 0.
    nomer_of_array = (nomer_of_array + 1) % find_slots_.size();
}

void scr1_sprite::up_kirka_scr1() {
    Game_main::buy_new_kirka->open_for(0);
}

void scr1_sprite::mine_upd_button_click() {
    Game_main::mine_scr->visible = true;
    // Renews the cards and texts at once, so the dialog does not open with old ones.
    Game_main::mine_scr->redraw_one();
}

void scr1_sprite::bonus_button_time_12h_click() {
    Game_main::bonus_12h->visible = true;
    Game_main::bonus_12h->ef();
}

void scr1_sprite::click_button_option() {
    Game_main::option_scr->visible = true;
    Main_state::log_event("click_option");
}

void scr1_sprite::button_click_help() {
    Main_state::log_event("show_help_pres_button");
    Game_main::show_help();
}

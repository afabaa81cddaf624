/*
 * Walks through the screens of a late game by tapping what is on them. The list gives each screen
 * the taps that lead to it from the one before, so inserting, removing or moving a stop means
 * adapting the taps of its neighbours. Each tap is looked up in the current scene and followed by
 * enough frames for the next one to find its target.
 */
#include "stops.h"

#include <algorithm>
#include <stdexcept>

#include "Game/Jevel_factory/Factory_page.h"
#include "Logic/dimensions.h"
#include "texts/Translater.h"

using platform::SceneItem;

namespace {

/// Long enough for a panel to slide in.
constexpr int frames_after_tap = 40;

/// Of several with this name it takes the topmost that is not clipped.
void tap(std::string_view name, HeadlessGame& game) {
    platform::Scene scene = game.scene();
    std::erase_if(scene, [&](const SceneItem& item) { return item.content != name; });
    if (scene.empty()) throw std::runtime_error("there is no '" + std::string(name) + "' to tap");
    // Picks the largest bounds, since clipping makes an item smaller. The search runs from front
    // to back and `max_element` keeps the first of equals, so among items of the same size the
    // frontmost wins.
    const auto found = std::ranges::max_element(scene.rbegin(), scene.rend(), {}, [](const SceneItem& item) {
        return item.bounds.width * item.bounds.height;
    });
    game.tap(found->centre());
    game.run_frames(frames_after_tap);
}

}  // namespace

// The texts are looked up when the list is built, so the language must be chosen by then. The
// stops hold views, not copies, so the wordings have to outlive the list.
std::vector<Stop> every_stop() {
    namespace art = factory_art;
    // Closes the panel in front. A stop begins with it when the one before left a panel open, and
    // "amulets" needs two, for the essence choice and the insertion panel beneath it.
    constexpr std::string_view cross = "buy_new_kirka_cross";
    return {
        {"menu", {}},
        {"prestige panel", {text(Text::prestige)}},
        {"mine", {text(Text::cancel), text(Text::play)}},
        {"help", {"help_q_2"}},
        {"settings", {cross, "settings_roll"}},
        {"pickaxe shop", {cross, "kirka_70"}},
        {"pickaxe details", {"ess6"}},
        {"mine upgrades", {"Ok", cross, "mine_button_scr1"}},
        {"gift chooser", {cross, "bonus_button_scr1"}},
        {"gift", {text(Text::gift_free)}},
        {"time away", {"Ok"}, ms_per_hour},
        {"extra jewels", {text(Text::more_jewels)}},
        {"gem upgrades", {"Ok", "down_button_3"}},
        {"pearl upgrades", {"perl_s"}},
        {"market", {"down_button_4"}},
        {"planet", {"down_button_5"}},
        {"fusion", {"icon1"}},
        {"insertion", {cross, "icon2"}},
        {"essence choice", {text(Text::insert)}},
        {"amulets", {cross, cross, "icon3"}},
        {"essence shop", {cross, text(Text::buy_essences)}},
        {"essence draw", {"card_gem_scr4_button"}},
        {"factory", {text(Text::draw_close), cross, "down_button_6"}},
        {"factory bonus", {text(Key::get_bonus)}},
        {"workshops", {art::workshops_icon}},
        {"one workshop", {art::workshop_button}},
        {"personnel", {art::personnel_icon}},
        {"hiring", {text(Key::hire_people)}},
        {"effectiveness", {cross, text(Key::raise_efficiency)}},
        {"factory totals", {art::report_icon}},
        {"product report", {text(Key::show_product_report)}},
        {"workers", {"down_button_2"}},
    };
}

void go_to(const Stop& stop, HeadlessGame& game) {
    // The taps come before the absence: "time away" first closes the gift with "Ok" and then
    // leaves for an hour, which brings up the panel that the next stop starts from.
    for (std::string_view name : stop.taps) tap(name, game);
    if (stop.away_ms > 0) game.go_away(stop.away_ms);
    // Brings the screen up to date even for a stop without taps, such as the menu.
    game.run_frames(1);
}

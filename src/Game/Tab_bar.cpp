/*
 * Builds the bottom tabs and marks the selected one. Each tab is a button, a marker over it and an
 * icon on top, added in that order. The screen width picks one of two layouts. A tap only reports
 * its tab to the callback; the marker moves when mark() is called.
 */
#include "Game/Tab_bar.h"

#include "Game/common/looks.h"
#include "shell/Main_state.h"

namespace {

// A column starts at left + step * column. The last one, column 4, starts at 517 and ends at 637
// in the narrow layout, and runs from 642 to 792 in the wide one.
struct Layout {
    double left;
    double step;
    double tab_width;
    double icon_inset;
    ButtonLook button;
    std::string_view marker;
    std::string_view low_marker;
};

// The catalogue has no picture for the narrow layout's low marker, so none shows there.
constexpr Layout narrow{
    5, 128, 120, 0, {"menu_button2", "menu_button_pressed2"}, "menu_button_hover2", "menu_button_litl_hover"};
constexpr Layout wide{10,
                      158,
                      150,
                      14,
                      {"menu_button2_150", "menu_button_pressed2_150"},
                      "menu_button_hover2_150",
                      "menu_button_hover2_150"};

// Two low tabs share column 2: the upper ends at 380 + 47 = 427, just above the lower at 430.
constexpr double low_tab_height = 47;

bool is_wide() {
    return Main_state::vid_width >= 800;
}

}  // namespace

void Tab_bar::InitScreen() {
    if (is_wide()) x = Main_state::x800 - Main_state::x640;
    add_tab(Tab::mine, 0, 380);
    add_tab(Tab::workers, 1, 380);
    add_tab(Tab::upgrades, 2, 380);
    add_tab(Tab::market, 2, 430);
    add_tab(Tab::planet, 3, 380);
    add_tab(Tab::factory, 4, 380);
}

void Tab_bar::add_tab(Tab tab, int column, double top) {
    const Layout& layout = is_wide() ? wide : narrow;
    const double left = layout.left + layout.step * column;
    // The tab is captured by value, because the callback outlives this call.
    const auto select = [this, tab] { on_click_(tab); };
    if (tab == Tab::upgrades || tab == Tab::market) {
        const Box box{left, top, layout.tab_width, low_tab_height};
        add_stretched_button(look::wood, box, "", select);
        markers_.emplace_back(tab, &add_stretched_image(layout.low_marker, box));
    } else {
        add_button(layout.button, {left, top}, select);
        markers_.emplace_back(tab, &add_image(layout.marker, {left, top}));
    }
    // The picture is chosen by the enum's number, from 1 for mine, so reordering Tab would mix up
    // the icons.
    add_image("down_button_" + std::to_string(static_cast<int>(tab)), {left + layout.icon_inset, top});
}

void Tab_bar::mark(Tab selected) {
    for (const auto& [tab, marker] : markers_) marker->set_visible(tab == selected);
}

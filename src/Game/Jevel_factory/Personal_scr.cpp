/*
 * Shows the size and the effectiveness of the staff in two like halves and owns the dialog behind
 * each. A refresh of the page also refreshes both dialogs.
 */
#include "Game/Jevel_factory/Personal_scr.h"

#include "Game/Jevel_factory/Personal_hire_scr.h"
#include "Game/Jevel_factory/Personal_rise_ef.h"
#include "Logic/Jevel_factory/Factory_logick.h"
#include "shell/q.h"

namespace {

constexpr ButtonLook golden = look::push_button("menu_button_hover2_150", {}, 15, look::on_orange);

}  // namespace

void Personal_scr::interface_generated() {
    title(text(Key::personnel_title));
    box(page_area, paper::tray());
    Box_eff_total = &half(325, Key::work_efficiency, Key::raise_efficiency, [this] { rise_ef_click(); });
    Box_count_of_worker = &half(30, Key::people_at_factory, Key::hire_people, [this] { hire_click(); });
    // The dialogs are added after both halves, so that they lie over them when opened.
    hire_scr = &add_hidden_screen<Personal_hire_scr>({0, 0});
    rise_ef_scr = &add_hidden_screen<Personal_rise_ef>({0, 0});
}

// The figure box is centred in the 285-unit panel: 22 + 241 + 22. Only this box is given back, as
// the rest of the half does not change.
Uni_pencil& Personal_scr::half(double left, Key figure, Key action, const Callback& on_click) {
    picture({left, 108, 285, 216}, "normal_price_bg");
    Uni_pencil& figure_box = box({left + 22, 126, 241, 70}, paper::well(), text(figure), plain(18));
    button({left + 67, 210}, golden, text(action), on_click);
    return figure_box;
}

void Personal_scr::show_state() {
    fill_in(*Box_count_of_worker, Key::people_at_factory, "200",
            std::to_string(Factory_logick::staff_count()));
    // Calculated before the page reads the effect, and before the hiring dialog, which reads the
    // same stored value, is redrawn.
    Factory_logick::calculate();
    fill_in(*Box_eff_total, Key::work_efficiency, "30",
            q::get_string_many(100 * Factory_logick::calculate_of_total_effect));
    hire_scr->redraw_f();
    rise_ef_scr->redraw_f();
}

// Needs both dialogs to have been made, as the pointers are null until interface_generated().
void Personal_scr::hide_dialogs() {
    hire_scr->visible = rise_ef_scr->visible = false;
}

void Personal_scr::hire_click() {
    hire_scr->open();
}

void Personal_scr::rise_ef_click() {
    rise_ef_scr->open();
}

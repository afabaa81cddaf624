/*
 * Supplies the shared parts of the factory's pages: the parchment, cross, title and small text
 * helpers, and the common ending of a purchase. Page buttons pass their receipt to conclude(),
 * which turns the outcome into a message and then refreshes everything from the main factory
 * window down.
 */
#include "Game/Jevel_factory/Factory_page.h"

#include "Game/Game_main.h"
#include "Game/Jevel_factory/Jevel_main_scr.h"
#include "Logic/Jevel_factory/Factory_logick.h"
#include "shell/q.h"

namespace {

/// Empty when there is nothing to say: a missing advert raises its own notice.
std::string refusal(const factory_purchases::Receipt& receipt) {
    using enum factory_purchases::Outcome;
    // Having no default lets a compiler that checks enum switches point out an outcome added later
    // without a message.
    switch (receipt.outcome) {
        case lacks_pearls:
            return with_value(text(Key::not_enough_pearls), "100", q::get_string_many(receipt.price));
        case lacks_money:
            return text(Key::not_enough_money);
        case lacks_essences:
            return text(Key::not_enough_essences);
        case staff_is_full:
            return text(Key::worker_limit_reached);
        case bought:
        case no_advert:
            break;
    }
    return {};
}

}  // namespace

void Factory_page::sheet() {
    picture({5, 50, 630, 325}, "fon3_4");
}

void Factory_page::close_cross(const Callback& on_click) {
    button({11, 55}, look::cross, {}, on_click);
}

void Factory_page::close_cross() {
    close_cross([this] { visible = false; });
}

Uni_pencil& Factory_page::title(std::string_view wording) {
    Uni_pencil& ribbon = picture({85, 57, 470, 40}, factory_art::ribbon, wording, plain(16));
    // The band lies above the ribbon's tails.
    ribbon.text()->y -= q::r(2);
    return ribbon;
}

void Factory_page::conclude(const factory_purchases::Receipt& receipt) {
    if (const std::string message = refusal(receipt); !message.empty()) Game_main::show_litle_window(message);
    // Runs after refusals as well as purchases, so the pages match the current state either way.
    Game_main::jevel_scr->redraw_f();
}

std::string Factory_page::workshop_heading(int workshop) {
    // Levels are stored from 0 and shown from 1, so a stored 0 reads as level 1.
    return workshop_name(workshop) + text(Key::level_infix) +
           q::plain(Factory_logick::level_of_tseh_array[workshop] + 1.0);
}

void Factory_page::show_jewellery(Uni_pencil& element, int workshop) {
    element.pencil_box().new_preload_texture("jewellery" + std::to_string(workshop));
}

void Factory_page::show_amount(Uni_pencil& element, double amount) {
    element.new_text(q::get_string_many(amount));
}

/*
 * Tells the player how many pearls are held and how many are missing for a set. Both lines start
 * empty, so repaint has to run before the notice is shown.
 */
#include "Game/planet/buy_new_ess_no_perl.h"

#include "Game/common/looks.h"
#include "Logic/L_prestige.h"
#include "shell/q.h"
#include "texts/Translater.h"

void buy_new_ess_no_perl::InitScreen() {
    Message_panel::InitScreen();
    add_label(text(Text::not_enough_pearls), {190, 146, 260, 40}, {.size = 22, .color = ink::red});
    held_line_ = &add_label("", {190, 202, 260, 28});
    missing_line_ = &add_label("", {190, 234, 260, 28});
}

void buy_new_ess_no_perl::repaint(double price) {
    const double pearls = L_prestige::balance();
    held_line_->set_text(text(Text::you_have_only) + q::get_string_many(pearls));
    // Expects a price above the balance: with 30 pearls and a price of 50 it asks for 20 more.
    missing_line_->set_text(text(Text::you_need_before) + q::get_string_many(price - pearls) +
                            text(Text::you_need_after));
}

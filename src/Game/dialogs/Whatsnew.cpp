#include "Game/dialogs/Whatsnew.h"

#include "Game/common/looks.h"
#include "shell/main_param.h"
#include "texts/Translater.h"

void Whatsnew::InitScreen() {
    add_backdrop([this] { click_ok(); });
    add_window({80, 110, 480, 240}, 5);
    add_label(text(Text::whats_new_title), {100, 124, 440, 34}, {.size = 24, .color = ink::brown});
    add_label(text(Text::whats_new_list), {106, 162, 428, 120},
              {.size = 18, .color = ink::brown, .align = Align::left});
    add_button(look::green, {235, 292}, "Ok", [this] { click_ok(); });

    // Shown once for a save, whether or not the player gets as far as Ok.
    visible = main_param::version < main_param::current_version;
    if (visible) main_param::version = main_param::current_version;
}

/*
 * Lays out the shared panel, whose cross calls the virtual cross_button_click, so a page can close
 * in its own way.
 */
#include "Game/planet/Planet_page.h"

#include "Game/common/looks.h"

Uni_button& Planet_page::add_frame(std::string_view caption, int caption_size) {
    add_image("fon3_4", {5, 50});
    add_label(caption, {58, 57, 524, 46}, {.size = caption_size, .color = ink::brown});
    return add_button(look::cross, {11, 55}, [this] { cross_button_click(); });
}

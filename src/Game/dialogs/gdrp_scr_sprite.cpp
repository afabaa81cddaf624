/*
 * Shows the consent page with two links and one button to accept. The links open pages of the
 * configured advertising site and leave the page up; accepting sets the flag in main_param, hides
 * the page and reports the consent to the advert host.
 */
#include "Game/dialogs/gdrp_scr_sprite.h"

#include "Game/common/looks.h"
#include "platform/host.h"
#include "shell/Main_state.h"
#include "shell/build_settings.h"
#include "shell/main_param.h"

namespace {

constexpr std::string_view request =
    "TO CONTINUE PLAYING, YOU NEED TO CONFIRM THAT YOU AGREE TO OUR TERMS OF SERVICE AND HAVE READ OUR "
    "PRIVACY POLICY.";

void open_service_page(const char* path) {
    // The parts are joined without a separator, so the path must begin with a slash.
    Main_state::open_link(std::string(build_settings::advertising_site) + path);
}

}  // namespace

void gdrp_scr_sprite::InitScreen() {
    constexpr ButtonLook link = look::wood.with_caption_size(15);
    x = Main_state::x800 - Main_state::x640;
    add_image("preloader_fon", {0, 0});
    add_image("fon_2scr", {182, 78});
    add_label("UPDATED TERMS", {202, 98, 395, 34}, {.size = 26, .color = ink::brown});
    add_label(request, {207, 138, 385, 110}, {.size = 16, .color = ink::brown});
    // The 200-unit picture is squeezed to 192 so that two links fit the text column: 202 to 394, a
    // gap of 11, then 405 to 597.
    add_stretched_button(link, {202, 260, 192, 47}, "TERMS OF SERVICE", button1_click);
    add_stretched_button(link, {405, 260, 192, 47}, "PRIVACY POLICY", button2_click);
    add_button(look::orange.with_caption_size(22), {305, 328}, "ACCEPT", [this] { button3_click(); });
}

void gdrp_scr_sprite::button1_click() {
    open_service_page("/tos.php");
}

void gdrp_scr_sprite::button2_click() {
    open_service_page("/pp.php");
}

void gdrp_scr_sprite::button3_click() {
    main_param::shoved_GDRP = 1;
    visible = false;
    platform::host().adverts.record_consent();
}

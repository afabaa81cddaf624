/*
 * Builds a screen out of Uni_pencil elements. The paper functions supply looks; card, caption and
 * picture choose a look and hand over to box, which makes the pencil, attaches it to the screen
 * and corrects the place of its caption. Buttons take a separate route through the same two
 * private helpers, because they need a click handler and a lift of the caption instead of that
 * correction. Captions are optional throughout, and an empty one creates no text.
 */
#include "Game/common/Pencil_screen.h"

#include "shell/q.h"

namespace {

constexpr Rgb card_fill = 0xFCF2D6;
constexpr Rgb card_line = 0xA9793F;
constexpr Rgb shade = 0x8A5A1E;
constexpr Rgb honey = 0xCF9630;
constexpr double shadow_drop = 4;
constexpr double shadow_opacity = 0.22;
/// A button's face lies a little above its middle, over the lip at its foot.
constexpr double button_caption_lift = 2;

}  // namespace

PencilLook paper::framed(Rgb fill, Rgb line, int line_width) {
    return {.color = fill, .color_line = line, .line_width = q::r(line_width)};
}

PencilLook paper::tray() {
    return {.color = shade,
            .alpha_color = 45,
            .color_line = shade,
            .color_alpha_line = 90,
            .line_width = q::r(1)};
}

PencilLook paper::well() {
    return {.color = honey, .alpha_color = 56, .line_width = 0};
}

PencilLook paper::outline() {
    return {.alpha_color = 0, .color_line = card_line, .color_alpha_line = 130, .line_width = q::r(1)};
}

Uni_pencil& Pencil_screen::box(const Box& area, const PencilLook& look, std::string_view caption,
                               const LabelStyle& style) {
    Uni_pencil& pencil = make_pencil(area, look);
    interface_add_child(pencil, caption, style);
    // With an empty caption interface_add_child makes no text, so there is nothing to move. The
    // shift is half the line width rounded down: a width of 3 moves the caption by 1, a width of 0
    // or 1 leaves it alone.
    if (!caption.empty()) {
        // The caption's field counts the outline, half of which lies outside the corner.
        const int overhang = look.line_width / 2;
        pencil.text()->x -= overhang;
        pencil.text()->y -= overhang;
    }
    return pencil;
}

Uni_pencil& Pencil_screen::card(const Box& area) {
    return card(area, paper::framed(card_fill, card_line, 2), {}, {});
}

Uni_pencil& Pencil_screen::card(const Box& area, const PencilLook& look, std::string_view caption,
                                const LabelStyle& style) {
    // The shadow is added before the box and lies wholly below the area, so leave 4 units free
    // there: a card at y 64 with height 106 has its shadow from 170 to 174.
    add_fill({area.x, area.y + area.height, area.width, shadow_drop}, ink::brown, shadow_opacity);
    return box(area, look, caption, style);
}

Uni_pencil& Pencil_screen::caption(const Box& area, std::string_view text, const LabelStyle& style) {
    // A line width of 0 also means that box does not shift the text.
    return box(area, {.alpha_color = 0, .line_width = 0}, text, style);
}

Uni_pencil& Pencil_screen::picture(const Box& area, std::string_view name, std::string_view caption,
                                   const LabelStyle& style) {
    return box(area, {.line_width = 0, .img1 = name}, caption, style);
}

Uni_pencil& Pencil_screen::button(At at, const ButtonLook& look, std::string_view caption,
                                  const Callback& on_click) {
    Uni_pencil& pencil = make_pencil({at.x, at.y}, {.img1 = look.normal});
    pencil.make_button(on_click, look.pressed);
    // Called directly, not through box, so the outline correction is not applied to button
    // captions.
    interface_add_child(
        pencil, caption,
        {.size = look.caption_size, .color = look.caption_color, .outline = look.caption_outline});
    if (!caption.empty()) pencil.text()->y -= q::r(button_caption_lift);
    return pencil;
}

// Follows the parents up to the top and stops at the first hidden one. Only the visible flags
// count, so a tree that is not on the stage can still pass as shown.
bool Pencil_screen::is_shown() const {
    for (const DisplayObject* object = this; object != nullptr; object = object->parent()) {
        if (!object->visible) return false;
    }
    return true;
}

Uni_pencil& Pencil_screen::make_pencil(const Box& area, const PencilLook& look) {
    auto& pencil = make_widget<Uni_pencil>(area.width, area.height, look);
    pencil.set_position(area.x, area.y);
    return pencil;
}

void Pencil_screen::interface_add_child(Uni_pencil& pencil, std::string_view caption,
                                        const LabelStyle& style) {
    // The graphic goes in first so that the caption, a child of the screen and not of the graphic,
    // is drawn over it.
    addChild(pencil.g());
    if (caption.empty()) return;
    // The field aligns its own lines, so a caption is not laid out until it is first drawn.
    pencil.make_text(caption, style.size, style.color, style.align, VAlign::top);
    // The text is made top-aligned; the vertical alignment that the style asks for takes effect
    // here.
    pencil.text()->fit(style.valign);
    pencil.text()->set_outline(style.outline);
    addChild(pencil.text());
}

void fill_in(Uni_pencil& element, Key key, std::string_view sample, std::string_view value) {
    // The element must have been made with a caption. The wording is fetched afresh on each call,
    // so the sample number is there to be replaced however often the value changes.
    element.text()->set_text(with_value(text(key), sample, value));
}

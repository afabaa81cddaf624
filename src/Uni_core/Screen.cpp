/*
 * Builds a screen's widgets and shapes from boxes in design units, converting to pixels where the
 * target needs them. Widgets from `make_widget` are kept in `widgets_`, while their display
 * objects also become children, so each call draws over the ones before it. Larger pieces are
 * composed from smaller ones: a window is two shadow fills and three panels, and a captioned
 * button is a plain button with a text added after it.
 */
#include "Uni_core/Screen.h"

#include "shell/Main_state.h"
#include "shell/q.h"

namespace {

// What a caption keeps clear of: a button's rounded ends, its rim, and the lip at its foot.
constexpr int caption_margin_x = 6;
constexpr int caption_margin_top = 2;
constexpr int caption_margin_bottom = 6;

constexpr Rgb dark_wood = 0x3B2412;
constexpr Rgb wood = 0x9A6230;
constexpr Rgb lit_wood = 0xC58C4C;
constexpr double shadow_opacity = 0.3;

// The callback is copied into the handler, so the caller's own may go away. An empty one is not
// registered.
void listen_for_clicks(DisplayObject& object, const Callback& on_click) {
    if (on_click) object.on(Pointer::click, [on_click](Point) { on_click(); });
}

}  // namespace

void place(DisplayObject& object, At at) {
    object.x = q::r(at.x);
    object.y = q::r(at.y);
}

platform::Rect to_pixels(const Box& box) {
    return platform::to_rect({q::r(box.x), q::r(box.y), q::r(box.width), q::r(box.height)});
}

Uni_image& Screen::add_image(std::string_view name, At at) {
    auto& image = make_widget<Uni_image>(name);
    image.set_position(at.x, at.y);
    addChild(image.g());
    return image;
}

Uni_image& Screen::add_stretched_image(std::string_view name, const Box& box) {
    Uni_image& image = add_image(name, {box.x, box.y});
    image.stretch(box.width, box.height);
    return image;
}

// The `Unitext` is a local wrapper that ends with this call. The child list shares ownership of
// the text field, which keeps the returned reference good.
Label& Screen::add_label(std::string_view text, const Box& box, const LabelStyle& style) {
    Unitext label(box.width, box.height, text, style.size, style.color, style.align);
    label.set_position(box.x, box.y);
    label.text->fit(style.valign);
    label.text->set_outline(style.outline);
    addChild(label.text);
    return *label.text;
}

Uni_button& Screen::add_button(const ButtonLook& look, At at, const Callback& on_click) {
    auto& button = make_widget<Uni_button>(look.normal, std::string_view{}, look.pressed);
    // `Uni_button` is placed in pixels, unlike `Uni_image`, so the conversion happens here.
    button.set_position(q::r(at.x), q::r(at.y));
    if (on_click) button.click_up(on_click);
    addChild(button.g());
    return button;
}

Uni_button& Screen::add_button(const ButtonLook& look, At at, std::string_view caption,
                               const Callback& on_click) {
    Uni_button& button = add_button(look, at, on_click);
    add_caption(button, look, caption);
    return button;
}

Uni_button& Screen::add_stretched_button(const ButtonLook& look, const Box& box, std::string_view caption,
                                         const Callback& on_click) {
    Uni_button& button = add_button(look, {box.x, box.y}, on_click);
    // The size must be set before the caption is made, because the caption's box is worked out
    // from the button's current width and height.
    button.g()->set_width(q::r(box.width));
    button.g()->set_height(q::r(box.height));
    if (!caption.empty()) add_caption(button, look, caption);
    return button;
}

void Screen::add_caption(Uni_button& button, const ButtonLook& look, std::string_view caption) {
    button.make_fitted_text(caption, q::r(look.caption_size), look.caption_color, q::r(caption_margin_x),
                            q::r(caption_margin_top), q::r(caption_margin_bottom));
    button.text()->set_outline(look.caption_outline);
    addChild(button.text());
}

Uni_quad& Screen::add_panel(const Box& box, int border, Rgb frame, Rgb fill) {
    auto& panel = make_widget<Uni_quad>(box.width, box.height, border, frame, fill);
    panel.set_position(box.x, box.y);
    addChild(panel.quad1);
    return panel;
}

Uni_quad& Screen::add_edged_panel(const Box& box, int border) {
    Uni_quad& panel = add_panel(box, border);
    const double line = q::r(2);
    // The outline goes into the panel's own shape, so a later `redraw` clears it along with the
    // rest.
    panel.quad1->outline_rect(to_pixels({0, 0, box.width, box.height}).grown(line / 2), line, dark_wood);
    return panel;
}

void Screen::add_window(const Box& box, int border) {
    const auto grown = [&](double by) {
        return Box{box.x - by, box.y - by, box.width + 2 * by, box.height + 2 * by};
    };
    // Pieces are added from back to front. For a box at 100, 100 of 200 by 100, the rim is at 93,
    // 93 and measures 214 by 114. The lower shadow starts at y 207, just where the right one ends,
    // so the two never overlap into a darker corner.
    const Box rim = grown(7);
    add_fill({rim.x + 3, rim.y + rim.height, rim.width, 4}, 0x000000, shadow_opacity);
    add_fill({rim.x + rim.width, rim.y + 4, 3, rim.height - 4}, 0x000000, shadow_opacity);
    add_panel(rim, 2, dark_wood, lit_wood);
    add_panel(grown(4), 3, wood, dark_wood);
    add_panel(box, border);
}

Shape& Screen::add_fill(const Box& box, Rgb color, double opacity) {
    auto& shape = add<Shape>();
    // The shape is moved to the box and drawn from its own origin, so its position can be changed
    // later without drawing again.
    place(shape, {box.x, box.y});
    shape.fill_rect(to_pixels({0, 0, box.width, box.height}), color, opacity);
    return shape;
}

Shape& Screen::add_tap_area(const Box& box, const Callback& on_click) {
    Shape& area = add_fill(box, 0xFFFFFF, 0);
    listen_for_clicks(area, on_click);
    return area;
}

Shape& Screen::add_backdrop(const Callback& on_click) {
    // The last argument 0 keeps the backdrop from hiding this screen on a click; only `on_click`
    // is attached.
    const Uni_dark_fon backdrop(*this, 0.7, 0);
    align_with_wide_area(*backdrop.fon);
    listen_for_clicks(*backdrop.fon, on_click);
    addChild(backdrop.fon);
    return *backdrop.fon;
}

// Cancels this screen's own offset. With the screen's origin at 120, 50 and `x800` at 80, the
// child gets -40, -50 and lands at 80, 0. The offset is taken once, so the screen must already
// stand in its place.
void Screen::align_with_wide_area(DisplayObject& child) const {
    const Point origin = to_screen({0, 0});
    child.x = Main_state::x800 - origin.x;
    child.y = -origin.y;
}

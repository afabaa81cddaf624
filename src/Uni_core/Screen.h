#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Uni_core/Uni_button.h"
#include "Uni_core/Uni_image.h"
#include "Uni_core/Uni_quad.h"
#include "Uni_core/Uni_sprite.h"
#include "Uni_core/Unitext.h"

/// A position in design units.
struct At {
    double x = 0;
    double y = 0;
};

/// A rectangle in design units.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// Moves a display object to a position in design units.
void place(DisplayObject& object, At at);

/// A rectangle in pixels.
platform::Rect to_pixels(const Box& box);

struct LabelStyle {
    int size = 16;  ///< Design units. A text too long for its box shrinks.
    Rgb color = 0x000000;
    Align align = Align::center;
    VAlign valign = VAlign::middle;
    std::optional<Rgb> outline;  ///< For texts that lie on scenery.
};

/// The pictures of a button and the style of its caption.
struct ButtonLook {
    std::string_view normal;
    std::string_view pressed;  ///< None: the button looks the same when pressed.
    int caption_size = 18;
    Rgb caption_color = 0xFFFFFF;
    std::optional<Rgb> caption_outline;

    constexpr ButtonLook with_caption_size(int size) const {
        ButtonLook look = *this;
        look.caption_size = size;
        return look;
    }
    constexpr ButtonLook without_pressed_picture() const {
        ButtonLook look = *this;
        look.pressed = {};
        return look;
    }
};

using Label = Uni_core_plain_text;

/// The base of every screen, window, card and row. It builds itself once, in `InitScreen`, when it is added
/// to the display. Each `add_` call makes a widget, places it in design units, lays it over all that came
/// before, and gives a reference that is good for as long as the screen lives.
class Screen : public Uni_sprite {
protected:
    virtual void InitScreen() = 0;

    Uni_image& add_image(std::string_view name, At at);
    Uni_image& add_stretched_image(std::string_view name, const Box& box);
    Label& add_label(std::string_view text, const Box& box, const LabelStyle& style = {});
    Uni_button& add_button(const ButtonLook& look, At at, const Callback& on_click);
    Uni_button& add_button(const ButtonLook& look, At at, std::string_view caption, const Callback& on_click);
    /// A button whose pictures are stretched to the box; an empty caption makes none.
    Uni_button& add_stretched_button(const ButtonLook& look, const Box& box, std::string_view caption,
                                     const Callback& on_click);
    /// A framed parchment panel.
    Uni_quad& add_panel(const Box& box, int border = 2, Rgb frame = Uni_quad::default_frame,
                        Rgb fill = Uni_quad::default_fill);
    /// A parchment panel with a dark edge, for one that lies on scenery.
    Uni_quad& add_edged_panel(const Box& box, int border = 2);
    /// A parchment panel that stands as a window of its own: a wooden rim and a shadow lie round the box.
    void add_window(const Box& box, int border = 2);
    Shape& add_fill(const Box& box, Rgb color, double opacity = 1);
    /// An invisible rectangle that takes presses.
    Shape& add_tap_area(const Box& box, const Callback& on_click = {});
    /// The dimming backdrop over the whole design area, wherever this screen stands.
    Shape& add_backdrop(const Callback& on_click = {});

    /// Makes a screen and adds it, which builds it.
    template <typename Child, typename... Args>
    Child& add_screen(At at, Args&&... args) {
        auto child = std::make_shared<Child>(std::forward<Args>(args)...);
        place(*child, at);
        return static_cast<Child&>(addChild(std::move(child)));
    }

    template <typename Child, typename... Args>
    Child& add_hidden_screen(At at, Args&&... args) {
        Child& child = add_screen<Child>(at, std::forward<Args>(args)...);
        child.visible = false;
        return child;
    }

    /// Makes a widget that lives as long as the screen, without adding it to the display.
    template <typename Made, typename... Args>
    Made& make_widget(Args&&... args) {
        widgets_.push_back(std::make_unique<Made>(std::forward<Args>(args)...));
        return static_cast<Made&>(*widgets_.back());
    }

    /// Puts a child's origin exactly on the top left corner of the 800-unit design area.
    void align_with_wide_area(DisplayObject& child) const;

private:
    void added_to_display() final { InitScreen(); }
    void add_caption(Uni_button& button, const ButtonLook& look, std::string_view caption);

    std::vector<std::unique_ptr<Widget>> widgets_;
};

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Uni_core/Unitext.h"

/// True when there is no mask, or the mask picture is opaque black at that point of the button.
bool passes_mask(std::string_view mask_name, Point at);

/// A picture button placed in pixels, with an optional caption. Handlers run in the order they were added.
class Uni_button : public Widget {
public:
    static constexpr int no_number = -9999;

    /// With one name every state shows it; a second shows under the pointer; a third shows while pressed,
    /// and then the second is not used.
    explicit Uni_button(std::string_view texture1, std::string_view texture2 = {},
                        std::string_view texture3 = {}, std::string_view mask = {});
    /// From bitmaps: normal, hover and pressed, or with `b1` alone that one throughout.
    explicit Uni_button(const Bitmap& b1, const Bitmap* b2 = nullptr, const Bitmap* b3 = nullptr);

    /// The button's place in a row of like buttons, for handlers that take a number.
    int nomer = no_number;

    const std::shared_ptr<platform::StateButton>& g() const { return button_f; }

    /// A press and a release over the button.
    void click_up(const Callback& func);
    void click_up(const std::function<void(int nomer)>& func);
    void click_down(const Callback& func);
    void click_down(const std::function<void(int nomer)>& func);
    void click_down(const platform::PointerHandler& func) { listen(Pointer::down, func); }
    void mouse_move(const platform::PointerHandler& func) { listen(Pointer::move, func); }

    /// Makes a centred caption of the button's size, `delta_y_param` pixels below its top. The screen adds
    /// `text()` after the button.
    void make_text(std::string_view text, int size = 12, Rgb color = 0, double delta_y_param = 0);
    /// The same, but kept clear of the edges by a margin in pixels, centred both ways and shrunk to fit.
    void make_fitted_text(std::string_view text, int size, Rgb color, double margin_x, double margin_top,
                          double margin_bottom);
    /// The caption; there must be one.
    const std::shared_ptr<Uni_core_plain_text>& text() const { return text_obj->text; }

    /// Shows or hides button and caption together.
    void set_visible(bool visible) override;

private:
    DisplayObject& object() const override { return *button_f; }
    void moved() override;
    void listen(Pointer event, const platform::PointerHandler& func);

    std::shared_ptr<platform::StateButton> button_f;
    std::string mask_name;
    std::optional<Uni_core_text> text_obj;
    double delta_x = 0;  ///< The caption's offset from the button's corner, in pixels.
    double delta_y = 0;
};

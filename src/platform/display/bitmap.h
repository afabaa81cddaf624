#pragma once

#include "platform/display/display_object.h"
#include "platform/graphics/picture.h"

namespace platform {

/// Shows a shared picture, or nothing. It takes no pointer events itself.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(const Picture* shown = nullptr) : picture(shown) {}

    const Picture* picture;

protected:
    Rect content_bounds() const override;
    void draw_content(const DrawContext& context) const override;
    bool takes_pointer() const override { return false; }
};

/// A button of four pictures, which follows the pointer by itself. Any of them may be missing.
class StateButton : public DisplayObject {
public:
    struct Pictures {
        const Picture* normal = nullptr;
        const Picture* hover = nullptr;
        const Picture* pressed = nullptr;
        const Picture* hit_area = nullptr;  ///< Presses count anywhere in its rectangle.
    };

    explicit StateButton(const Pictures& states) : pictures(states) {}

    Pictures pictures;

protected:
    Rect content_bounds() const override;
    void draw_content(const DrawContext& context) const override;
    void pointer_state_changed(PointerState state) override { state_ = state; }

private:
    PointerState state_ = PointerState::away;
};

}  // namespace platform

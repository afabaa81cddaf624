#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/graphics/draw_list.h"
#include "platform/graphics/geometry.h"

namespace platform {

class Sprite;

/// A click follows the release when the press landed on the same object.
enum class Pointer { down, move, up, click };

/// Receives the pointer's position in the coordinates of the object it listens on.
using PointerHandler = std::function<void(Point)>;

/// What an object inherits from its containers while a frame is listed.
struct DrawContext {
    DrawList& list;
    Matrix matrix;
    PixelRect clip;
    double alpha = 1;

    /// The item that paints `area` here, or nothing when none of it would show.
    std::optional<DrawItem> item_for(const Rect& area) const;
};

/// A node of the display tree. Its properties are plain fields in its parent's pixels: what changed is found
/// by comparing one frame's draw list with the next, so nothing has to be told.
class DisplayObject {
public:
    DisplayObject() = default;
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    double x = 0;
    double y = 0;
    double scale_x = 1;
    double scale_y = 1;
    double rotation = 0;  ///< Degrees clockwise about the object's origin.
    double alpha = 1;     ///< A transparent object still takes the pointer; a hidden one does not.
    bool visible = true;
    /// In the object's own coordinates; nothing outside it is drawn or hit.
    std::optional<Rect> clip;

    /// The size of the content, scaled. Setting it scales the content.
    double width() const { return own_bounds().width * scale_x; }
    double height() const { return own_bounds().height * scale_y; }
    void set_width(double pixels);
    void set_height(double pixels);

    Sprite* parent() const { return parent_; }
    Point to_screen(Point own) const;

    /// Adds a handler for pointer events on this object or, rising through the tree, on anything in it.
    void on(Pointer event, PointerHandler handler) { handlers_.emplace_back(event, std::move(handler)); }

protected:
    enum class PointerState { away, over, pressed };

    /// What the object shows, in its own coordinates.
    virtual Rect content_bounds() const = 0;
    virtual void draw_content(const DrawContext& context) const = 0;
    /// What lies under a point of the object's own coordinates.
    virtual DisplayObject* content_at(Point own) { return content_bounds().contains(own) ? this : nullptr; }
    /// An object that takes no pointer events leaves them to its siblings beneath, else to its container.
    virtual bool takes_pointer() const { return true; }
    virtual void pointer_state_changed(PointerState /*state*/) {}
    /// Called once, when the object becomes part of the stage's tree.
    virtual void added_to_display() {}

private:
    friend class Sprite;
    friend class Stage;

    Matrix matrix() const;
    Matrix screen_matrix() const;
    Rect own_bounds() const { return clip ? *clip : content_bounds(); }
    void draw(const DrawContext& outer) const;
    DisplayObject* object_at(Point in_parent);
    void dispatch(Pointer event, Point on_screen);
    virtual void enter_display();

    Sprite* parent_ = nullptr;
    bool on_display_ = false;
    std::vector<std::pair<Pointer, PointerHandler>> handlers_;
};

}  // namespace platform

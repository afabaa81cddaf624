/*
 * Passes drawing, bounds, hit tests and display entry on to an ordered list of children. Drawing
 * runs from the first child to the last and hit testing the other way, so the topmost child is
 * asked first.
 */
#include "platform/display/sprite.h"

#include <cassert>

namespace platform {

DisplayObject& Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    DisplayObject& added = *child;
    assert(added.parent_ == nullptr);
    added.parent_ = this;
    children_.push_back(std::move(child));
    // Comes last, so that the child enters with its parent set and the list already owning it.
    if (on_display_) added.enter_display();
    return added;
}

Rect Sprite::content_bounds() const {
    Rect bounds;
    for (const auto& child : children_) {
        bounds = bounds.united(child->matrix().apply_to_rect(child->own_bounds()));
    }
    return bounds;
}

void Sprite::draw_content(const DrawContext& context) const {
    for (const auto& child : children_) child->draw(context);
}

DisplayObject* Sprite::content_at(Point own) {
    DisplayObject* fallback = nullptr;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        DisplayObject* hit = (*child)->object_at(own);
        if (hit == nullptr) continue;
        if (hit->takes_pointer()) return hit;
        // The hit child takes no pointer, so the children below it are still tried; this sprite
        // answers if none of them takes it.
        fallback = this;
    }
    return fallback;
}

void Sprite::enter_display() {
    // Children that it adds on entering enter as they are added.
    const std::size_t added_before = children_.size();
    DisplayObject::enter_display();
    // An index stays valid when an entering child adds siblings and the vector reallocates; an
    // iterator would not.
    for (std::size_t i = 0; i < added_before; ++i) children_[i]->enter_display();
}

}  // namespace platform

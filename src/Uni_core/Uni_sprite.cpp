#include "Uni_core/Uni_sprite.h"

#include <exception>

DisplayObject& Uni_sprite::addChild(std::shared_ptr<DisplayObject> child) {
    if (auto* refreshable = dynamic_cast<Refreshable*>(child.get())) objects.push_back(refreshable);
    return Sprite::addChild(std::move(child));
}

void Uni_sprite::update_info_line() {
    for (Refreshable* child : objects) {
        try {
            child->update_info();
        } catch (const std::exception&) {
            // One broken row must not freeze the rows after it.
        }
    }
}

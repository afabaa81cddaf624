#pragma once

#include <memory>
#include <vector>

#include "platform/display/display_object.h"

namespace platform {

/// A container. It owns its children; later ones lie above earlier ones.
class Sprite : public DisplayObject {
public:
    virtual DisplayObject& addChild(std::shared_ptr<DisplayObject> child);

    /// Makes a child and adds it.
    template <typename Child, typename... Args>
    Child& add(Args&&... args) {
        return static_cast<Child&>(addChild(std::make_shared<Child>(std::forward<Args>(args)...)));
    }

protected:
    Rect content_bounds() const override;
    void draw_content(const DrawContext& context) const override;
    DisplayObject* content_at(Point own) override;

private:
    void enter_display() override;

    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace platform

#pragma once

#include <vector>

#include "Uni_core/display_types.h"

/// A child that `Uni_sprite::update_info_line` refreshes.
class Refreshable {
public:
    virtual ~Refreshable() = default;
    virtual void update_info() = 0;
};

/// A container that can ask its children to refresh themselves.
class Uni_sprite : public Sprite {
public:
    DisplayObject& addChild(std::shared_ptr<DisplayObject> child) override;

    /// Refreshes each refreshable child in the order they were added. One that fails is passed over.
    void update_info_line();

private:
    std::vector<Refreshable*> objects;
};

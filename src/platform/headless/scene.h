#pragma once

#include <string>
#include <vector>

#include "platform/graphics/draw_list.h"

namespace platform {

/// A picture or a text that would be painted.
struct SceneItem {
    enum class Kind { picture, text };

    Kind kind;
    std::string content;  ///< The picture's name, or the text.
    PixelRect bounds;     ///< On the screen, after clipping; for a text, round its lines.
    bool cut = false;     ///< The text does not fit its field.

    Point centre() const { return {bounds.x + bounds.width / 2.0, bounds.y + bounds.height / 2.0}; }
};

/// From back to front, with what lies under other things too.
using Scene = std::vector<SceneItem>;

/// Nothing for a filled rectangle.
std::optional<SceneItem> describe(const DrawItem& item);

Scene describe_scene(const DrawList& list);

}  // namespace platform

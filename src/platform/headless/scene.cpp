/*
 * Turns a draw list into names, texts and screen rectangles in the list's order, leaving out plain
 * fills.
 */
#include "platform/headless/scene.h"

namespace platform {

std::optional<SceneItem> describe(const DrawItem& item) {
    if (item.picture != nullptr)
        return SceneItem{SceneItem::Kind::picture, item.picture->name(), item.bounds};
    if (!item.text) return std::nullopt;
    // The extent of the lines is in the item's own coordinates and may reach beyond the clipped
    // bounds.
    const PixelRect lines = snapped(item.matrix.apply_to_rect(item.text->extent())).intersected(item.bounds);
    return SceneItem{SceneItem::Kind::text, item.text->text(), lines, item.text->is_cut()};
}

Scene describe_scene(const DrawList& list) {
    Scene scene;
    for (const DrawItem& item : list) {
        if (auto described = describe(item)) scene.push_back(std::move(*described));
    }
    return scene;
}

}  // namespace platform

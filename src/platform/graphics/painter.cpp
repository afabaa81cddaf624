#include "platform/graphics/painter.h"

#include <span>

#include "platform/graphics/blend.h"
#include "platform/graphics/damage.h"

namespace platform {
namespace {

/// An area is painted in bands of this many pixels, which stay in the processor's cache from the first
/// layer to the last.
constexpr int band_pixels = 48 * 1024;

/// Cutting an area into pieces costs more than it saves when fewer pixels than this are hidden.
constexpr int worthwhile_cover = 4096;

using Layers = std::span<const Layer* const>;

bool overlap(const PixelRect& a, const PixelRect& b) {
    return !a.intersected(b).empty();
}

/// Paints an area, leaving out what is hidden by one of the lowest `covers` layers.
void paint_visible(const Canvas& canvas, const PixelRect& area, Layers layers, std::size_t covers) {
    if (area.empty()) return;
    while (covers-- > 0) {
        const PixelRect hidden = layers[covers]->solid().intersected(area);
        if (hidden != area && hidden.width * hidden.height < worthwhile_cover) continue;

        for (const Layer* layer : layers.subspan(covers)) layer->paint(canvas, hidden);
        for (const PixelRect& rest :
             {PixelRect::between(area.x, area.y, area.right(), hidden.y),
              PixelRect::between(area.x, hidden.y, hidden.x, hidden.bottom()),
              PixelRect::between(hidden.right(), hidden.y, area.right(), hidden.bottom()),
              PixelRect::between(area.x, hidden.bottom(), area.right(), area.bottom())}) {
            paint_visible(canvas, rest, layers, covers);
        }
        return;
    }
    for (int y = area.y; y < area.bottom(); ++y) {
        blend_color(canvas.at(area.x, y), area.width, opaque(backdrop_color));
    }
    for (const Layer* layer : layers) layer->paint(canvas, area);
}

/// The layers that show in an area, from back to front. Pictures wholly hidden there are not even decoded.
std::vector<Layer> layers_in(const PixelRect& area, const DrawList& list, const Canvas& canvas,
                             StretchCache& cache) {
    std::vector<Layer> layers;
    for (auto item = list.rbegin(); item != list.rend(); ++item) {
        if (!overlap(item->bounds, area)) continue;
        if (layers.emplace_back(*item, canvas, cache).solid().intersected(area) == area) break;
    }
    std::ranges::reverse(layers);
    return layers;
}

void paint_in_bands(const Canvas& canvas, const PixelRect& area, const std::vector<Layer>& layers) {
    const int band_height = std::max(band_pixels / area.width, 1);
    std::vector<const Layer*> in_band;
    for (int top = area.y; top < area.bottom(); top += band_height) {
        const PixelRect band = area.intersected({area.x, top, area.width, band_height});
        in_band.clear();
        for (const Layer& layer : layers) {
            if (overlap(layer.bounds(), band)) in_band.push_back(&layer);
        }
        paint_visible(canvas, band, in_band, in_band.size());
    }
}

}  // namespace

std::vector<PixelRect> Painter::paint(const DrawList& list, const Canvas& canvas) {
    if (is_valid_ && list == painted_) return {};

    const PixelRect screen{0, 0, canvas.width, canvas.height};
    Damage damage(screen);
    if (is_valid_) {
        damage.mark_differences(painted_, list);
    } else {
        damage.mark(screen);
    }
    painted_ = list;
    is_valid_ = true;
    stretched_.keep_only_shown(list);

    std::vector<PixelRect> areas = damage.rectangles();
    for (const PixelRect& area : areas)
        paint_in_bands(canvas, area, layers_in(area, list, canvas, stretched_));
    return areas;
}

Image paint(const DrawList& list, int width, int height) {
    Image image(width, height);
    Painter().paint(list, Canvas::of(image));
    return image;
}

}  // namespace platform

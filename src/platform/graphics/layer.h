#pragma once

#include <list>

#include "platform/graphics/draw_list.h"

namespace platform {

/// Resampled copies of stretched pictures and texts. A copy lives only while the screen shows it, so
/// a size that is being animated leaves nothing behind.
class StretchCache {
public:
    /// The item's pixels at the size of `place`.
    const Picture& copy_of(const DrawItem& item, const PixelRect& place);
    void keep_only_shown(const DrawList& list);

private:
    struct Entry {
        const Picture* picture;
        std::shared_ptr<const TextLayout> text;
        Picture copy;

        bool serves(const DrawItem& item, const PixelRect& place) const;
    };

    std::list<Entry> entries_;
};

/// A draw item made ready to paint. What it paints on a pixel does not depend on the area it is asked for.
class Layer {
public:
    /// The item must outlive the layer. A stretched item that outgrows `canvas` by far gets no copy.
    Layer(const DrawItem& item, const Canvas& canvas, StretchCache& cache);

    const PixelRect& bounds() const { return bounds_; }
    /// The part of the bounds that hides all that lies under it.
    const PixelRect& solid() const { return solid_; }

    /// Paints the part that lies within `area`.
    void paint(const Canvas& canvas, const PixelRect& area) const;

private:
    void place_upright(const PixelRect& place, const Picture* picture);
    void paint_upright(const Canvas& canvas, const PixelRect& area) const;
    void paint_sampled(const Canvas& canvas, const PixelRect& area) const;

    const DrawItem* item_;
    PixelRect bounds_;
    PixelRect solid_;
    unsigned alpha_;
    const Image* image_ = nullptr;   ///< None for a filled rectangle.
    PixelRect place_;                ///< Where the pixels of an upright image lie on the screen.
    std::optional<Matrix> inverse_;  ///< Only for an item that has to be sampled pixel by pixel.
};

}  // namespace platform

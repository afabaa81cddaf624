/*
 * Makes one draw item paintable over any rectangle of the canvas. The constructor settles how: a
 * flat colour, a row-by-row blend of an image already at its screen size, or sampling through the
 * inverse matrix. A set `inverse_` is what sends `paint` to the sampling way. `bounds_` and
 * `solid_` are fixed there too, and the painter uses them to skip hidden layers. Stretched upright
 * images come from the cache, whose entries must stay in place while a layer points at them.
 */
#include "platform/graphics/layer.h"

#include <array>
#include <bit>
#include <cstring>

#include "platform/graphics/blend.h"
#include "platform/numbers.h"

namespace platform {
namespace {

// On a canvas of 1000 x 500, a place of 2000 x 500 makes exactly 2 and still gets a copy; anything
// larger is sampled.
constexpr double largest_copy_in_screens = 2;
constexpr int fraction_bits = 16;

const Image& pixels_of(const DrawItem& item) {
    return item.picture != nullptr ? item.picture->pixels() : item.text->pixels();
}

/// Where an upright item lies before clipping.
PixelRect place_of(const DrawItem& item) {
    PixelRect place = snapped(item.matrix.apply_to_rect(item.area));
    // Rounding must not stretch by a pixel what is only moved.
    if (item.matrix.a == 1) place.width = round_to_int(item.area.width);
    if (item.matrix.d == 1) place.height = round_to_int(item.area.height);
    return place;
}

/// A blend of four neighbouring pixels. The shares of the right and the lower ones are in 256ths.
inline Pixel bilinear(const Pixel* upper, const Pixel* lower, std::uint16_t right_share,
                      std::uint16_t lower_share) {
    // The channels of a pixel and its right neighbour at once, each in 16 bits of its own.
    using Bytes8 [[gnu::vector_size(8)]] = std::uint8_t;
    using Lanes [[gnu::vector_size(16)]] = std::uint16_t;
    // Reads 8 bytes, so the pixel after `left` must be readable too.
    const auto pair_at = [](const Pixel* left) {
        Bytes8 bytes;
        std::memcpy(&bytes, left, sizeof bytes);
        return __builtin_convertvector(bytes, Lanes);
    };
    // `b - a` may wrap round in 16 bits, but the sum comes out right because the true result is at
    // most 255 * 256. With a = 200, b = 100 and a share of 128: 51200 - 12800 = 38400, and shifted
    // that is 150.
    const auto mix = [](Lanes a, Lanes b, std::uint16_t share) { return ((a << 8) + (b - a) * share) >> 8; };
    const Lanes pair = mix(pair_at(upper), pair_at(lower), lower_share);
    // The shuffle brings the right pixel into the lower four lanes, to be mixed with the left one.
    // Only those lanes hold the result, hence the `[0]` below.
    const Lanes mixed = mix(pair, __builtin_shufflevector(pair, pair, 4, 5, 6, 7, 4, 5, 6, 7), right_share);
    return std::bit_cast<std::array<Pixel, 2>>(__builtin_convertvector(mixed, Bytes8))[0];
}

/// Reads an image between its pixels, at fixed-point positions. Outside it all is transparent.
Pixel sample(const Image& image, std::int64_t u, std::int64_t v) {
    // The shift rounds down, also below zero: -0.25 is held as -16384 and gives x = -1 with a
    // right share of 192, so three quarters come from column 0.
    const std::int64_t x = u >> fraction_bits;
    const std::int64_t y = v >> fraction_bits;
    const std::uint16_t right_share = u >> (fraction_bits - 8) & 0xFF;
    const std::uint16_t lower_share = v >> (fraction_bits - 8) & 0xFF;
    if (x >= 0 && y >= 0 && x + 1 < image.width && y + 1 < image.height) {
        const Pixel* upper = image.row(static_cast<int>(y)) + x;
        return bilinear(upper, upper + image.width, right_share, lower_share);
    }
    // At -1 and at the last column or row some of the four neighbours are still inside, which
    // fades the edge out softly. Further out none are.
    if (x < -1 || y < -1 || x >= image.width || y >= image.height) return 0;
    const auto at = [&](std::int64_t column, std::int64_t row) {
        const bool inside = column >= 0 && row >= 0 && column < image.width && row < image.height;
        return inside ? image.row(static_cast<int>(row))[column] : 0;
    };
    const Pixel upper[] = {at(x, y), at(x + 1, y)};
    const Pixel lower[] = {at(x, y + 1), at(x + 1, y + 1)};
    return bilinear(upper, lower, right_share, lower_share);
}

std::int64_t fixed_point(double value) {
    return round_to_int(value * (1 << fraction_bits));
}

/// Fills `row` with what the item's image shows from screen position (`left`, `y`) on.
void sample_image(std::span<Pixel> row, int left, int y, const DrawItem& item, const Matrix& inverse) {
    const Image& image = pixels_of(item);
    // Stepping from the item's own edge gives the same rounding wherever the row begins.
    const Point first = inverse.apply({item.bounds.x + 0.5, y + 0.5});
    // One pixel to the right on the screen moves the image position by (a, b) of the inverse, so a
    // row needs only additions.
    const std::int64_t u_step = fixed_point(inverse.a);
    const std::int64_t v_step = fixed_point(inverse.b);
    std::int64_t u = fixed_point(first.x - item.area.x - 0.5) + u_step * (left - item.bounds.x);
    std::int64_t v = fixed_point(first.y - item.area.y - 0.5) + v_step * (left - item.bounds.x);
    for (Pixel& pixel : row) {
        pixel = sample(image, u, v);
        u += u_step;
        v += v_step;
    }
}

// A pixel is filled when its centre lies in the item's area, so edges are hard. The item's alpha
// is left to `blend_row`.
void sample_fill(std::span<Pixel> row, int left, int y, const DrawItem& item, const Matrix& inverse) {
    for (int x = left; Pixel & pixel : row) {
        pixel = item.area.contains(inverse.apply({x++ + 0.5, y + 0.5})) ? opaque(item.color) : 0;
    }
}

}  // namespace

// Pictures and texts are compared by address. The entry shares ownership of its text, so no new
// text can turn up at that address while the entry lives.
bool StretchCache::Entry::serves(const DrawItem& item, const PixelRect& place) const {
    return picture == item.picture && text == item.text && copy.width() == place.width &&
           copy.height() == place.height;
}

// The reference stays valid while other copies are added, because a list does not move its
// entries. Layers rely on this.
const Picture& StretchCache::copy_of(const DrawItem& item, const PixelRect& place) {
    for (const Entry& entry : entries_) {
        if (entry.serves(item, place)) return entry.copy;
    }
    entries_.push_back({item.picture, item.text, {"", resample(pixels_of(item), place.width, place.height)}});
    return entries_.back().copy;
}

// Erases copies, so no layer that uses one may still be in use. The painter calls it before it
// makes its layers.
void StretchCache::keep_only_shown(const DrawList& list) {
    entries_.remove_if([&](const Entry& entry) {
        return std::ranges::none_of(list, [&](const DrawItem& item) {
            // Comparing the pictures first spares working out the place of unrelated items.
            return item.picture == entry.picture && entry.serves(item, place_of(item));
        });
    });
}

Layer::Layer(const DrawItem& item, const Canvas& canvas, StretchCache& cache)
    : item_(&item),
      bounds_(item.bounds),
      alpha_(round_to_int(std::clamp(item.alpha, 0.0, 1.0) * full_alpha)) {
    const Matrix& matrix = item.matrix;
    if (item.picture == nullptr && item.text == nullptr) {
        if (!matrix.is_upright()) {
            inverse_ = matrix.inverse();
        } else if (alpha_ == full_alpha) {
            // An upright fill at full alpha hides all of its bounds. A turned one leaves `solid_`
            // empty, since its corners do not fill them.
            solid_ = bounds_;
        }
        return;
    }

    image_ = &pixels_of(item);
    const PixelRect place = place_of(item);
    // The leading 1.0 makes the product a double, so a hugely enlarged place cannot overflow an
    // int.
    const double screens = 1.0 * place.width * place.height / canvas.width / canvas.height;
    // Turned and mirrored items are sampled, as a resampled copy is only stretched.
    const bool is_plain = matrix.is_upright() && matrix.a > 0 && matrix.d > 0;
    if (is_plain && place.width == image_->width && place.height == image_->height) {
        place_upright(place, item.picture);
    } else if (is_plain && screens <= largest_copy_in_screens) {
        // The copy is a picture even when the item is a text, so stretched texts get inked and
        // solid areas as well.
        place_upright(place, &cache.copy_of(item, place));
    } else {
        inverse_ = matrix.inverse();
        // Without an inverse there is nothing to sample; empty bounds make `paint` return before
        // it takes the upright way.
        if (!inverse_) bounds_ = {};
    }
}

/// A text has no picture.
void Layer::place_upright(const PixelRect& place, const Picture* picture) {
    place_ = place;
    // Keeps `paint_upright` from reading outside the image.
    bounds_ = bounds_.intersected(place);
    if (picture == nullptr) return;
    // Moves a part from image to screen positions: column 4 of a picture placed at x = 100 is 104.
    const auto shown = [&](const PixelRect& part) {
        return bounds_.intersected({place.x + part.x, place.y + part.y, part.width, part.height});
    };
    image_ = &picture->pixels();
    bounds_ = shown(picture->inked_area());
    // Only at full alpha, since a faded picture lets what is under it show through.
    if (alpha_ == full_alpha) solid_ = shown(picture->solid_area());
}

void Layer::paint(const Canvas& canvas, const PixelRect& area) const {
    const PixelRect part = area.intersected(bounds_);
    if (part.empty()) return;
    if (inverse_) {
        paint_sampled(canvas, part);
    } else {
        paint_upright(canvas, part);
    }
}

void Layer::paint_upright(const Canvas& canvas, const PixelRect& area) const {
    // Asked once for the whole area: when all of it is solid, rows are copied instead of blended.
    const bool hides_all = solid_.intersected(area) == area;
    const Pixel color = faded(opaque(item_->color), alpha_);
    for (int y = area.y; y < area.bottom(); ++y) {
        Pixel* target = canvas.at(area.x, y);
        if (image_ == nullptr) {
            blend_color(target, area.width, color);
            continue;
        }
        const Pixel* source = image_->row(y - place_.y) + (area.x - place_.x);
        if (hides_all) {
            std::copy_n(source, area.width, target);
        } else {
            blend_row(target, area.width, source, alpha_);
        }
    }
}

void Layer::paint_sampled(const Canvas& canvas, const PixelRect& area) const {
    const auto sample_row = image_ != nullptr ? sample_image : sample_fill;
    // One buffer serves all rows, as the samplers overwrite every pixel of it.
    std::vector<Pixel> row(area.width);
    for (int y = area.y; y < area.bottom(); ++y) {
        sample_row(row, area.x, y, *item_, *inverse_);
        blend_row(canvas.at(area.x, y), area.width, row.data(), alpha_);
    }
}

}  // namespace platform

/*
 * Resizes images with a sharp cubic filter and finds the opaque and the non-blank parts of an
 * image. Resizing runs one vertical pass twice, transposing each time, so the second pass handles
 * the width and restores the orientation. In each pass, weights are worked out once per result
 * row, and a mixer applies them to whole source rows in integer arithmetic. The two area searches
 * only read pixels and share nothing with the resizing.
 */
#include "platform/graphics/image.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/graphics/blend.h"
#include "platform/numbers.h"

namespace platform {
namespace {

constexpr int weight_bits = 14;
// A full weight is 16384, which fits the 16-bit weights that RowMixer::add() takes.
constexpr int full_weight = 1 << weight_bits;
constexpr int filter_radius = 2;

double catmull_rom(double distance) {
    const double x = std::abs(distance);
    // The curve is 1 at distance 0, 0 at 1 and from 2 on, and slightly negative between 1 and 2,
    // such as -0.0625 at 1.5. The negative part is what sharpens.
    if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
    return x < filter_radius ? ((-0.5 * x + 2.5) * x - 4) * x + 2 : 0;
}

/// A source row's share in a scaled row.
struct Tap {
    int row;
    int weight;
};

/// The weights add up to exactly `full_weight`, so that a flat colour stays as it is.
std::vector<Tap> taps_for(int row, int rows, int source_rows) {
    const double step = static_cast<double>(source_rows) / rows;
    // Lines up pixel centres, not edges. Halving 8 rows to 4 gives a step of 2, so result row 0 is
    // centred at 0.5, midway between source rows 0 and 1.
    const double centre = (row + 0.5) * step - 0.5;
    // When shrinking, the filter widens with the step so that no source row is skipped; when
    // enlarging, it keeps its own width.
    const double spread = std::max(step, 1.0);
    const int first = to_int(std::ceil(centre - filter_radius * spread));

    std::vector<double> shares;
    for (int y = first; y < centre + filter_radius * spread; ++y) {
        shares.push_back(catmull_rom((y - centre) / spread));
    }
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);

    std::vector<Tap> taps;
    double share_so_far = 0;
    int weight_so_far = 0;
    for (int y = first; const double share : shares) {
        share_so_far += share;
        // Rounds the running total and takes the difference, so rounding errors do not add up.
        // After the last share the total is exactly 1, which brings the sum to full_weight.
        const int weight = round_to_int(share_so_far / total * full_weight) - weight_so_far;
        weight_so_far += weight;
        // Rows beyond the image repeat its edge row. In the halving example row 0 reaches from -3
        // to 4, and -3 to -1 all read source row 0.
        if (weight != 0) taps.push_back({std::clamp(y, 0, source_rows - 1), weight});
        ++y;
    }
    return taps;
}

/// Mixes rows channel by channel. A result never leaves the range of the rows that add to it, which
/// keeps the filter's sharpness without its halos.
class RowMixer {
public:
    explicit RowMixer(int width) : sums_(width * sizeof(Pixel)), lows_(sums_.size()), highs_(sums_.size()) {}

    void begin() {
        // Starting at half a unit makes the shift in finish() round to nearest. The limits start
        // inside out, so the first row with a positive weight sets both.
        std::ranges::fill(sums_, full_weight / 2);
        std::ranges::fill(lows_, 255);
        std::ranges::fill(highs_, 0);
    }

    void add(const Pixel* row, std::int16_t weight) {
        const auto* channels = reinterpret_cast<const std::uint8_t*>(row);
        const std::size_t count = sums_.size();
        std::int32_t* sums = sums_.data();
        for (std::size_t i = 0; i < count; ++i) sums[i] += channels[i] * weight;
        // Rows with a negative weight sharpen the sum but do not widen the range that the result
        // may take.
        if (weight < 0) return;
        std::uint8_t* lows = lows_.data();
        std::uint8_t* highs = highs_.data();
        for (std::size_t i = 0; i < count; ++i) {
            lows[i] = std::min(lows[i], channels[i]);
            highs[i] = std::max(highs[i], channels[i]);
        }
    }

    void finish(Pixel* row) const {
        auto* channels = reinterpret_cast<std::uint8_t*>(row);
        const std::int32_t* sums = sums_.data();
        const std::uint8_t* lows = lows_.data();
        const std::uint8_t* highs = highs_.data();
        for (std::size_t i = 0, count = sums_.size(); i < count; ++i) {
            const auto mixed = static_cast<std::int16_t>(sums[i] >> weight_bits);
            // Halfway between two rows of 255 with rows of 0 outside them, the weights 0.5625
            // twice and -0.0625 twice give 287, which is held to 255.
            channels[i] = std::min<std::int16_t>(std::max<std::int16_t>(mixed, lows[i]), highs[i]);
        }
    }

private:
    std::vector<std::int32_t> sums_;
    std::vector<std::uint8_t> lows_;
    std::vector<std::uint8_t> highs_;
};

/// Scales the height and swaps rows with columns, so that two passes scale both ways along whole rows.
Image scale_and_transpose(const Image& source, int rows) {
    // Enough rows at a time to write whole cache lines of the result.
    constexpr int strip_rows = 16;
    // Width and height are exchanged: each scaled row becomes a column here.
    Image result(rows, source.width);
    Image strip(source.width, strip_rows);
    RowMixer mixer(source.width);
    for (int top = 0; top < rows; top += strip_rows) {
        // The last strip may be shorter: 40 rows go as 16, 16 and 8.
        const int count = std::min(strip_rows, rows - top);
        for (int y = 0; y < count; ++y) {
            mixer.begin();
            for (const Tap& tap : taps_for(top + y, rows, source.height)) {
                mixer.add(source.row(tap.row), static_cast<std::int16_t>(tap.weight));
            }
            mixer.finish(strip.row(y));
        }
        const int width = source.width;
        for (int x = 0; x < width; ++x) {
            const Pixel* from = strip.row(0) + x;
            Pixel* to = result.row(x) + top;
            // Walks down one column of the strip while writing along one row of the result.
            for (int y = 0; y < count; ++y, from += width) to[y] = *from;
        }
    }
    return result;
}

/// The filter's negative weights can leave a colour brighter than its alpha allows.
Pixel limited_to_alpha(Pixel pixel) {
    const Pixel alpha = alpha_of(pixel);
    // over() adds channels without a check, so an excess would carry into the next channel. At
    // alpha 100, a channel of 120 over opaque white would give 120 + 155 = 275; limited to 100, it
    // gives 255.
    const auto limited = [&](int shift) { return std::min(pixel >> shift & 0xFF, alpha) << shift; };
    return alpha << 24 | limited(16) | limited(8) | limited(0);
}

/// What is left of `area`'s columns when row `y` joins it and must be opaque on both sides of `centre`.
PixelRect joined_by_row(const PixelRect& area, const Image& image, int y, int centre) {
    if (y < 0 || y >= image.height || alpha_of(image.row(y)[centre]) != full_alpha) return {};
    const Pixel* row = image.row(y);
    // Grows outwards from the centre but never past the area's columns, so the narrowed columns
    // are opaque in the earlier rows as well. The right edge is exclusive.
    int left = centre;
    int right = centre;
    while (left > area.x && alpha_of(row[left - 1]) == full_alpha) --left;
    while (right < area.right() && alpha_of(row[right]) == full_alpha) ++right;
    return PixelRect::between(left, std::min(area.y, y), right, std::max(area.bottom(), y + 1));
}

}  // namespace

Image resample(const Image& source, int width, int height) {
    if (width == source.width && height == source.height) return source;
    // taps_for() divides by the row count and needs at least one source row, so empty sizes end
    // here, with negative ones taken as 0.
    if (source.cells.empty() || width <= 0 || height <= 0) return {std::max(width, 0), std::max(height, 0)};
    Image result = scale_and_transpose(scale_and_transpose(source, height), width);
    // Done once after both passes, since either can push a colour above its alpha.
    for (Pixel& pixel : result.cells) pixel = limited_to_alpha(pixel);
    return result;
}

PixelRect solid_area(const Image& image) {
    if (image.cells.empty()) return {};
    const int centre = image.width / 2;
    const int middle = image.height / 2;
    PixelRect best;
    // Starts with a height of 0, so the middle row joins like any other. If the centre pixel is
    // not opaque, the area is empty and so is the result.
    PixelRect area = joined_by_row({0, middle, image.width, 0}, image, middle, centre);
    while (!area.empty()) {
        // Rows are added while the width can only shrink, so the best size may come midway. 10 by
        // 3 is 30, a narrower row makes it 6 by 4, or 24, yet growing on to 6 by 6 gives 36.
        if (area.width * area.height > best.width * best.height) best = area;
        const PixelRect up = joined_by_row(area, image, area.y - 1, centre);
        // Going up is taken at once if it costs no width; otherwise the wider of up and down wins,
        // and up on a tie. When both are empty the loop ends.
        area = up.width == area.width
                   ? up
                   : std::max(up, joined_by_row(area, image, area.bottom(), centre),
                              [](const PixelRect& a, const PixelRect& b) { return a.width < b.width; });
    }
    return best;
}

PixelRect inked_area(const Image& image) {
    int left = image.width;
    int top = image.height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        const Pixel* row = image.row(y);
        int first = 0;
        int end = image.width;
        while (first < end && row[first] == 0) ++first;
        while (first < end && row[end - 1] == 0) --end;
        // A blank row must not touch the bounds. If all rows are blank, bottom stays 0 and the
        // result is empty.
        if (first == end) continue;
        left = std::min(left, first);
        top = std::min(top, y);
        right = std::max(right, end);
        bottom = y + 1;
    }
    return bottom > 0 ? PixelRect::between(left, top, right, bottom) : PixelRect{};
}

}  // namespace platform

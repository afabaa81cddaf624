/*
 * Breaks a text into lines for a field, shrinks it if a height is to be met, and draws it with an
 * optional outline. The constructor does all the measuring, breaking the lines again after each
 * change of `size_`, because their widths depend on it. Drawing waits for the first call of
 * `pixels`, which renders the letters into a coverage mask, derives the outline from that mask and
 * colours both. Layout and drawing take their advances from the same function, so the pen follows
 * the measured widths.
 */
#include "platform/text/text_layout.h"

#include <bit>
#include <cmath>

#include "platform/numbers.h"
#include "platform/text/font.h"

namespace platform {
namespace {

constexpr double smallest_fit = 0.6;
constexpr double fit_step = 0.5;
/// Field sizes are rounded to whole pixels, so a line may be out by this much and still fit.
constexpr double slack = 0.5;

std::u32string decode_utf8(std::string_view text) {
    std::u32string characters;
    for (const unsigned char byte : text) {
        const int leading_ones = std::countl_one(byte);
        // The mask keeps the payload bits. For C3 A9, the lead byte gives 3 and the continuation
        // byte 0x29, which the next lines join to 3 << 6 | 0x29 = 0xE9.
        const char32_t payload = byte & (0x7FU >> leading_ones);
        if (leading_ones == 1 && !characters.empty()) {
            characters.back() = characters.back() << 6 | payload;
        } else {
            characters.push_back(payload);
        }
    }
    return characters;
}

double advance_at(std::u32string_view characters, std::size_t index) {
    // The last character is measured as if a blank followed it.
    return font::advance(characters[index], index + 1 < characters.size() ? characters[index + 1] : U' ');
}

double width_in_ems(std::u32string_view characters) {
    double width = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) width += advance_at(characters, i);
    return width;
}

/// How many of the characters fit into `room` ems; at least one. Blanks always fit.
std::size_t count_fitting(std::u32string_view characters, double room) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        room -= advance_at(characters, i);
        // Without the test for `i > 0`, a field narrower than one character would keep
        // `break_paragraph` looping forever.
        if (room < 0 && i > 0 && characters[i] != U' ') return i;
    }
    return characters.size();
}

/// 0 for the start, 0.5 for the middle, 1 for the end.
template <typename Alignment>
double share_of_spare_room(Alignment alignment) {
    // Works only while the enumerators run 0, 1, 2 from start to end.
    return static_cast<int>(alignment) / 2.0;
}

/// Raises `target` to `source` x `weight` / 255, with the source's corner at (left, top).
void stamp(Coverage& target, const Coverage& source, int left, int top, std::uint8_t weight = 255) {
    // Clipping to the target first keeps both row pointers within their masks.
    const PixelRect area =
        PixelRect{left, top, source.width, source.height}.intersected({0, 0, target.width, target.height});
    for (int y = area.y; y < area.bottom(); ++y) {
        const std::uint8_t* from = source.row(y - top) + (area.x - left);
        std::uint8_t* to = target.row(y) + area.x;
        for (int x = 0; x < area.width; ++x) {
            // In 16 bits, so that the compiler can work on many pixels at once.
            const auto weighted = static_cast<std::uint16_t>(from[x] * weight);
            // The product is at most 255 * 255 = 65025, which fits 16 bits. Taking the maximum
            // keeps overlapping shapes from adding up.
            to[x] = std::max(to[x], static_cast<std::uint8_t>(weighted / 255));
        }
    }
}

// Stamps the letters at each offset within reach, fading out at the rim. For radius 1.5 the reach
// is 2: offset (1, 1) gets full weight, (2, 0) gets 0.5, and (2, 2), at distance 2.83, gets none.
Coverage widened(const Coverage& letters, double radius) {
    Coverage result(letters.width, letters.height);
    const int reach = to_int(std::ceil(radius));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const double weight = std::min(radius + 1 - std::hypot(dx, dy), 1.0);
            if (weight > 0) stamp(result, letters, dx, dy, round_to_int(weight * 255));
        }
    }
    return result;
}

/// Lays `color` over the image wherever `coverage` has any.
void lay_over(Image& image, const Coverage& coverage, Rgb color) {
    const Pixel opaque = 0xFF000000 | color;
    // One index serves both, so the coverage must have the image's dimensions.
    for (std::size_t i = 0; i < image.cells.size(); ++i) {
        const unsigned alpha = coverage.cells[i];
        if (alpha == 0) continue;
        Pixel mixed = 0;
        for (const int shift : {0, 8, 16, 24}) {
            const unsigned over = opaque >> shift & 0xFF;
            const unsigned under = image.cells[i] >> shift & 0xFF;
            // Adding 127 rounds to the nearest value. Alpha is mixed like the colours, so on a
            // clear pixel coverage 128 gives alpha 128 and colours scaled to match.
            mixed |= (over * alpha + under * (255 - alpha) + 127) / 255 << shift;
        }
        image.cells[i] = mixed;
    }
}

}  // namespace

TextLayout::TextLayout(std::string text, const TextFormat& format, double field_width, double field_height)
    : text_(std::move(text)),
      format_(format),
      field_{0, 0, field_width, field_height},
      size_(std::max(format.size, 1.0)) {
    const std::u32string characters = decode_utf8(text_);
    break_lines(characters);
    if (format.fit_height > 0) {
        // Size 20 may shrink to 12, in at most 16 steps.
        const double smallest = std::max(size_ * smallest_fit, 1.0);
        // At this point `cut_` means that a word had to be split, so the type also shrinks to keep
        // words whole.
        while ((cut_ || height() > format.fit_height + slack) && size_ - fit_step >= smallest) {
            size_ -= fit_step;
            break_lines(characters);
        }
        // Text that is still too tall starts at the top instead of above the field.
        top_ = std::max(format.fit_height - height(), 0.0) * share_of_spare_room(format.valign);
    }

    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const Point origin = line_origin(i);
        extent_ = extent_.united({origin.x, origin.y, lines_[i].width, size_ * font::line_height()});
    }
    // Tested before the extent is clipped to the field, which would hide the overflow.
    cut_ = cut_ || extent_.bottom() > field_height + slack;
    extent_ = extent_.intersected(field_);
}

double TextLayout::height() const {
    return static_cast<double>(lines_.size()) * size_ * font::line_height();
}

void TextLayout::break_lines(const std::u32string& characters) {
    lines_.clear();
    cut_ = false;
    std::u32string_view rest = characters;
    while (!rest.empty()) {
        // Without a further line break the search gives `npos`, which `min` turns into the rest of
        // the text.
        const std::size_t end = std::min(rest.find_first_of(U"\r\n"), rest.size());
        break_paragraph(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

void TextLayout::break_paragraph(std::u32string_view paragraph) {
    constexpr auto none = std::u32string_view::npos;
    // The body runs once even for an empty paragraph, so a blank line keeps its height.
    do {
        std::size_t length = count_fitting(paragraph, (field_.width + slack) / size_);
        if (length < paragraph.size()) {
            // If four characters of "ab cd" fit, the blank is found at 2 and `length` becomes 3:
            // this line is "ab" and the next starts with "cd".
            const std::size_t gap = paragraph.rfind(U' ', length);
            if (gap == none) {
                cut_ = true;
            } else {
                length = gap + 1;
            }
        }
        // Trailing blanks go before the width is taken, or they would shift centred and
        // end-aligned lines.
        std::u32string_view line = paragraph.substr(0, length);
        while (line.ends_with(U' ')) line.remove_suffix(1);
        lines_.push_back({std::u32string(line), width_in_ems(line) * size_});
        paragraph.remove_prefix(length);
    } while (!paragraph.empty());
}

Point TextLayout::line_origin(std::size_t index) const {
    return {(field_.width - lines_[index].width) * share_of_spare_room(format_.align),
            top_ + static_cast<double>(index) * size_ * font::line_height()};
}

double TextLayout::outline_radius() const {
    // A 22-pixel size gives a radius of 2; sizes up to 11 get 1, and those from 44 get 4.
    return format_.outline ? std::clamp(size_ / 11, 1.0, 4.0) : 0;
}

PixelRect TextLayout::ink_area() const {
    // Leaves room for glyphs that reach beyond their advance, for the outline and for rounding.
    // Size 16 without an outline gets 2 + 0 + 1 = 3 pixels.
    const Rect ink = extent_.grown(size_ / 8 + outline_radius() + 1);
    return snapped(Rect::between(ink.x, ink.y, ink.right(), std::min(ink.bottom(), field_.bottom())));
}

Coverage TextLayout::render_letters(const PixelRect& area) const {
    Coverage letters(area.width, area.height);
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        const std::u32string& characters = lines_[index].characters;
        const Point origin = line_origin(index);
        // The baseline is rounded to a whole pixel, since glyphs have subpixel steps only
        // sideways.
        const int baseline = round_to_int(origin.y + size_ * font::ascent()) - area.y;
        double pen = origin.x - area.x;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            // A pen at 10.4 makes 31 thirds: pixel 10, step 1. The floor of 0 keeps the remainder
            // from being negative, which would be no valid step.
            const auto [pixel, step] =
                std::div(std::max(round_to_int(pen * font::subpixel_steps), 0), font::subpixel_steps);
            const font::Glyph& glyph = font::glyph(characters[i], size_, step);
            stamp(letters, glyph.coverage, pixel + glyph.left, baseline + glyph.top);
            // The pen itself stays unrounded, so rounding errors do not add up along the line.
            pen += advance_at(characters, i) * size_;
        }
    }
    return letters;
}

const Image& TextLayout::pixels() const {
    // Drawn once and kept, as the layout no longer changes after construction.
    if (!pixels_) {
        const PixelRect area = ink_area();
        const Coverage letters = render_letters(area);
        pixels_.emplace(area.width, area.height);
        // The outline goes first, because it also covers the area of the letters themselves.
        if (format_.outline) lay_over(*pixels_, widened(letters, outline_radius()), *format_.outline);
        lay_over(*pixels_, letters, format_.color);
    }
    return *pixels_;
}

}  // namespace platform

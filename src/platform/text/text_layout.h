#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/graphics/image.h"

namespace platform {

enum class Align { left, center, right };
enum class VAlign { top, middle, bottom };

/// How a text field shows its text. Lengths are in pixels.
struct TextFormat {
    double size = 12;
    Rgb color = 0;
    Align align = Align::center;
    /// A rim round the letters, for texts that lie on scenery.
    std::optional<Rgb> outline;
    /// When above 0, the font shrinks (by 40 % at most) until the lines fit this height with no word split,
    /// and `valign` places them within it.
    double fit_height = 0;
    VAlign valign = VAlign::top;

    bool operator==(const TextFormat&) const = default;
};

/// A UTF-8 text broken into lines for a field of a given size. "\r" starts a new line.
class TextLayout {
public:
    struct Line {
        std::u32string characters;  ///< Without trailing blanks.
        double width = 0;
    };

    TextLayout(std::string text, const TextFormat& format, double field_width, double field_height);

    const std::string& text() const { return text_; }
    const std::vector<Line>& lines() const { return lines_; }
    double font_size() const { return size_; }
    /// Of all the lines, shown or not.
    double height() const;
    /// Bounds the lines that hold something, as far as the field shows them. Empty for a blank text.
    const Rect& extent() const { return extent_; }
    /// True when the field's edge hides a line or a part of one, or a word had to be split.
    bool is_cut() const { return cut_; }

    /// What `pixels` covers: the extent with room for overhangs and the outline.
    PixelRect ink_area() const;
    /// Rendered when first asked for.
    const Image& pixels() const;

private:
    void break_lines(const std::u32string& characters);
    void break_paragraph(std::u32string_view paragraph);
    Point line_origin(std::size_t index) const;
    Coverage render_letters(const PixelRect& area) const;
    double outline_radius() const;

    std::string text_;
    TextFormat format_;
    Rect field_;
    double size_;
    std::vector<Line> lines_;
    bool cut_ = false;
    double top_ = 0;
    Rect extent_;
    mutable std::optional<Image> pixels_;
};

}  // namespace platform

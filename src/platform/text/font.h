#pragma once

#include "platform/graphics/image.h"

/// The embedded font. Sizes are in pixels per em.
namespace platform::font {

/// A rendered character, placed relative to the pen on the baseline.
struct Glyph {
    Coverage coverage;
    int left = 0;
    int top = 0;
};

/// Glyphs are rendered at this many positions within a pixel, which keeps the spacing even.
inline constexpr int subpixel_steps = 3;

/// From the top of a line to its baseline, in ems.
double ascent();

/// From one baseline to the next, in ems.
double line_height();

/// How far the pen moves for `character` when `next` follows it, in ems.
double advance(char32_t character, char32_t next);

/// The character with the pen `subpixel` steps right of a pixel boundary. Rendered once and kept.
const Glyph& glyph(char32_t character, double size, int subpixel);

}  // namespace platform::font

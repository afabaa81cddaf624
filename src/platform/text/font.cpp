/*
 * Measures and renders the characters of one embedded font with FreeType. The free functions
 * forward to a single `Face`, made on first use, which keeps what it has worked out in two caches.
 * Advances are stored in ems, so one entry serves all sizes, while glyphs are stored by character,
 * size and subpixel step. No entry is ever dropped, so a reference from `glyph` stays valid; calls
 * must come from one thread at a time.
 */
#include "platform/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "platform/embedded_files.h"
#include "platform/numbers.h"

namespace platform::font {
namespace {

constexpr int units_per_pixel = 64;  // FreeType counts in 26.6 fixed point.

class Face {
public:
    Face() {
        const Bytes file = embedded_file("font.ttf");
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
        // Owned from here on, so the library is released even if the next step throws.
        library_.reset(library);
        // FreeType does not copy the bytes, so they must outlast the face.
        if (FT_New_Memory_Face(library, file.data(), std::ssize(file), 0, &face_) != 0) {
            throw std::runtime_error("cannot read the embedded font");
        }
    }

    double ascent() const { return in_ems(face_->ascender); }
    // The descender is normally negative, so subtracting it adds: 900 - (-300) gives 1200 units.
    double line_height() const { return in_ems(face_->ascender - face_->descender); }

    double advance(char32_t character, char32_t next) {
        // The character fills the upper 32 bits of the key and its successor the lower, so "AV"
        // and "VA" have separate entries.
        const auto [entry, is_new] = advances_.try_emplace(std::uint64_t{character} << 32 | next);
        if (is_new) {
            const FT_UInt index = FT_Get_Char_Index(face_, character);
            FT_Fixed width = 0;
            FT_Vector kerning{};
            FT_Get_Advance(face_, index, FT_LOAD_NO_SCALE, &width);
            // Both calls are asked for unscaled font units, so the results can be added before the
            // conversion to ems.
            FT_Get_Kerning(face_, index, FT_Get_Char_Index(face_, next), FT_KERNING_UNSCALED, &kerning);
            entry->second = in_ems(width + kerning.x);
        }
        return entry->second;
    }

    const Glyph& glyph(char32_t character, int size, int subpixel) {
        const auto [entry, is_new] = glyphs_.try_emplace({character, size, subpixel});
        // A failed rendering is kept too, as an empty glyph, and not tried again.
        if (is_new) entry->second = render(character, size, subpixel);
        return entry->second;
    }

private:
    double in_ems(FT_Pos font_units) const { return static_cast<double>(font_units) / face_->units_per_EM; }

    Glyph render(char32_t character, int size, int subpixel) {
        if (FT_Set_Char_Size(face_, 0, size, 0, 0) != 0) return {};
        if (FT_Load_Char(face_, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
        FT_GlyphSlot slot = face_->glyph;
        // Must happen before rendering, while the glyph is still an outline. Step 1 moves it by 1
        // * 64 / 3 = 21 units, about a third of a pixel.
        FT_Outline_Translate(&slot->outline, subpixel * units_per_pixel / subpixel_steps, 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return {};

        const FT_Bitmap& bitmap = slot->bitmap;
        Coverage coverage(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
        for (int y = 0; y < coverage.height; ++y) {
            // Copied row by row, because FreeType's rows may be padded beyond the width.
            std::copy_n(bitmap.buffer + std::ptrdiff_t{y} * bitmap.pitch, coverage.width, coverage.row(y));
        }
        // FreeType measures the top upwards from the baseline, but rows here count downwards.
        return {std::move(coverage), slot->bitmap_left, -slot->bitmap_top};
    }

    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;  // Owned by the library.
    std::unordered_map<std::uint64_t, double> advances_;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
};

Face& face() {
    static Face embedded;
    return embedded;
}

}  // namespace

double ascent() {
    return face().ascent();
}

double line_height() {
    return face().line_height();
}

double advance(char32_t character, char32_t next) {
    return face().advance(character, next);
}

const Glyph& glyph(char32_t character, double size, int subpixel) {
    // Whole 64ths of a pixel make an exact cache key: size 12.5 becomes 800.
    return face().glyph(character, round_to_int(size * units_per_pixel), subpixel);
}

}  // namespace platform::font

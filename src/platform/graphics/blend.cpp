#include "platform/graphics/blend.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// The wide loops work on four pixels at a time and give how many pixels they did. They compute exactly
// what `faded` and `over` do, which finish the row, or do all of it on other processors.
#ifdef __SSE2__

using Four = __m128i;

Four load(const Pixel* pixels) {
    return _mm_loadu_si128(reinterpret_cast<const Four*>(pixels));
}

void store(Pixel* pixels, Four four) {
    _mm_storeu_si128(reinterpret_cast<Four*>(pixels), four);
}

/// `alphas` holds each pixel's factor in both of its 16-bit halves.
Four faded_four(Four pixels, Four alphas) {
    const auto scaled = [&](Four channels) {
        const Four product = _mm_add_epi16(_mm_mullo_epi16(channels, alphas), _mm_set1_epi16(0x80));
        return _mm_mulhi_epu16(product, _mm_set1_epi16(0x101));
    };
    const Four even = scaled(_mm_and_si128(pixels, _mm_set1_epi16(0xFF)));
    return _mm_or_si128(even, _mm_slli_epi16(scaled(_mm_srli_epi16(pixels, 8)), 8));
}

Four over_four(Four top, Four bottom) {
    const Four rest = _mm_xor_si128(_mm_srli_epi32(top, 24), _mm_set1_epi32(full_alpha));
    return _mm_add_epi32(top, faded_four(bottom, _mm_or_si128(rest, _mm_slli_epi32(rest, 16))));
}

bool all_alphas_are(Four pixels, char alpha) {
    constexpr int alpha_bytes = 0x8888;
    return (_mm_movemask_epi8(_mm_cmpeq_epi8(pixels, _mm_set1_epi8(alpha))) & alpha_bytes) == alpha_bytes;
}

int blend_color_wide(Pixel* target, int count, Pixel color) {
    const Four top = _mm_set1_epi32(static_cast<int>(color));
    int x = 0;
    for (; x + 4 <= count; x += 4) store(target + x, over_four(top, load(target + x)));
    return x;
}

int blend_row_wide(Pixel* target, int count, const Pixel* source, unsigned alpha) {
    const Four alphas = _mm_set1_epi16(static_cast<short>(alpha));
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        const Four top = load(source + x);
        if (alpha == full_alpha && all_alphas_are(top, '\xFF')) {
            store(target + x, top);
        } else if (!all_alphas_are(top, 0)) {
            store(target + x,
                  over_four(alpha == full_alpha ? top : faded_four(top, alphas), load(target + x)));
        }
    }
    return x;
}

#else

int blend_color_wide(Pixel*, int, Pixel) {
    return 0;
}

int blend_row_wide(Pixel*, int, const Pixel*, unsigned) {
    return 0;
}

#endif

}  // namespace

void blend_color(Pixel* target, int count, Pixel color) {
    if (alpha_of(color) == full_alpha) {
        std::fill_n(target, count, color);
        return;
    }
    for (int x = blend_color_wide(target, count, color); x < count; ++x) target[x] = over(color, target[x]);
}

void blend_row(Pixel* target, int count, const Pixel* source, unsigned alpha) {
    for (int x = blend_row_wide(target, count, source, alpha); x < count; ++x) {
        target[x] = over(faded(source[x], alpha), target[x]);
    }
}

}  // namespace platform

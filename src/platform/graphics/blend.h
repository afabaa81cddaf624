#pragma once

#include "platform/graphics/image.h"

namespace platform {

inline constexpr unsigned full_alpha = 255;

constexpr Pixel opaque(Rgb color) {
    return full_alpha << 24 | color;
}

constexpr unsigned alpha_of(Pixel pixel) {
    return pixel >> 24;
}

/// All four channels times `alpha` / 255, rounded to nearest.
constexpr Pixel faded(Pixel pixel, unsigned alpha) {
    const auto two_channels = [&](Pixel spread) {
        const Pixel product = (spread & 0x00FF00FF) * alpha + 0x00800080;
        return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return two_channels(pixel) | two_channels(pixel >> 8) << 8;
}

/// `top` laid over `bottom`.
constexpr Pixel over(Pixel top, Pixel bottom) {
    return top + faded(bottom, full_alpha - alpha_of(top));
}

/// Lays one colour over `count` pixels.
void blend_color(Pixel* target, int count, Pixel color);

/// Lays `count` pixels, faded to `alpha`, over as many.
void blend_row(Pixel* target, int count, const Pixel* source, unsigned alpha);

}  // namespace platform

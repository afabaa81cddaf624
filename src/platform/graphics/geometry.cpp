/*
 * Converts between real and pixel rectangles, and maps, combines and inverts affine
 * transformations.
 */
#include "platform/graphics/geometry.h"

#include "platform/numbers.h"

namespace platform {

PixelRect snapped(const Rect& rect) {
    // Far beyond any screen, yet small enough that widths and sums of edges fit an int.
    constexpr double limit = 1 << 28;
    const auto snap = [&](double edge) { return round_to_int(std::clamp(edge, -limit, limit)); };
    // Edges are rounded, not sizes, so rectangles that share an edge still meet without a gap.
    // From 0.4 to 1.6 becomes 0 to 2; a thin one from 0.6 to 1.2 becomes empty.
    return PixelRect::between(snap(rect.x), snap(rect.y), snap(rect.right()), snap(rect.bottom()));
}

Rect to_rect(const PixelRect& pixels) {
    const auto real = [](int value) { return static_cast<double>(value); };
    return {real(pixels.x), real(pixels.y), real(pixels.width), real(pixels.height)};
}

Rect Matrix::apply_to_rect(const Rect& rect) const {
    const Point corner = apply({rect.x, rect.y});
    // The mapped sides start at the mapped corner, and negative parts move the bounds left or up.
    // A quarter turn (a 0, b 1, c -1, d 0) takes a 4 by 2 rectangle at the origin to x -2, y 0,
    // width 2, height 4.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = apply({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverse() const {
    // Zero means that the map squeezes the plane onto a line or a point. Otherwise, doubling with
    // tx 6 has a determinant of 4 and inverts to halving with tx -12 / 4 = -3.
    const double det = a * d - b * c;
    if (det == 0) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace platform

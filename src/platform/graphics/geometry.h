#pragma once

#include <algorithm>
#include <optional>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
};

template <typename Number>
struct BasicRect {
    Number x = 0;
    Number y = 0;
    Number width = 0;
    Number height = 0;

    Number right() const { return x + width; }
    Number bottom() const { return y + height; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    BasicRect intersected(const BasicRect& other) const {
        const BasicRect both = between(std::max(x, other.x), std::max(y, other.y),
                                       std::min(right(), other.right()), std::min(bottom(), other.bottom()));
        return both.empty() ? BasicRect{} : both;
    }

    /// The smallest rectangle that holds both.
    BasicRect united(const BasicRect& other) const {
        if (empty() || other.empty()) return empty() ? other : *this;
        return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                       std::max(bottom(), other.bottom()));
    }

    BasicRect grown(Number by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    static BasicRect between(Number left, Number top, Number right, Number bottom) {
        return {left, top, right - left, bottom - top};
    }

    bool operator==(const BasicRect&) const = default;
};

using Rect = BasicRect<double>;
using PixelRect = BasicRect<int>;

/// Each edge moved to the nearest pixel boundary.
PixelRect snapped(const Rect& rect);

Rect to_rect(const PixelRect& pixels);

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounds of the mapped rectangle.
    Rect apply_to_rect(const Rect& rect) const;
    /// First `inner`, then this.
    Matrix operator*(const Matrix& inner) const;
    /// Nothing when the map flattens the plane.
    std::optional<Matrix> inverse() const;
    bool is_upright() const { return b == 0 && c == 0; }

    bool operator==(const Matrix&) const = default;
};

}  // namespace platform

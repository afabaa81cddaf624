#include "platform/graphics/blend.h"

#include <algorithm>
#include <cstring>

// The loops work on eight pixels at a time, in the compiler's portable vectors. On x86-64 GCC compiles them
// three times, and the program picks the version that suits the processor.
#if defined(__x86_64__) && defined(__GLIBC__) && !defined(__clang__)
#define FOR_EACH_PROCESSOR [[gnu::target_clones("arch=x86-64-v4", "avx2", "default")]]
#else
#define FOR_EACH_PROCESSOR
#endif

// No vector crosses a call: every function that takes one is inlined.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace platform {
namespace {

constexpr int group_size = 8;
using Group [[gnu::vector_size(group_size * sizeof(Pixel))]] = Pixel;
using Halves [[gnu::vector_size(sizeof(Group))]] = std::uint16_t;

[[gnu::always_inline]] inline Group load(const Pixel* pixels) {
    Group group;
    std::memcpy(&group, pixels, sizeof group);
    return group;
}

[[gnu::always_inline]] inline void store(Pixel* pixels, const Group& group) {
    std::memcpy(pixels, &group, sizeof group);
}

/// Exactly what `faded` gives for each pixel and its alpha.
[[gnu::always_inline]] inline Group faded_group(const Group& pixels, const Group& alphas) {
    const auto channels = reinterpret_cast<Halves>(pixels);
    const auto factors = reinterpret_cast<Halves>(alphas | alphas << 16);
    const Halves even = (channels & 0xFF) * factors + 0x80;
    const Halves odd = (channels >> 8) * factors + 0x80;
    return reinterpret_cast<Group>((even + (even >> 8)) >> 8 | ((odd + (odd >> 8)) & 0xFF00));
}

[[gnu::always_inline]] inline Group over_group(const Group& top, const Group& bottom) {
    return top + faded_group(bottom, ~top >> 24);
}

[[gnu::always_inline]] inline bool is_transparent(const Pixel* group) {
    std::uint64_t pairs[group_size / 2];
    std::memcpy(pairs, group, sizeof pairs);
    return (pairs[0] | pairs[1] | pairs[2] | pairs[3]) == 0;
}

// These two take at least one group. The last group may overlap the one before it, so it is worked out
// first, from pixels that are still untouched, and stored last.

FOR_EACH_PROCESSOR void blend_color_groups(Pixel* target, int count, Pixel color) {
    const Group top = Group{} + color;
    const int last = count - group_size;
    const Group end = over_group(top, load(target + last));
    for (int x = 0; x < last; x += group_size) store(target + x, over_group(top, load(target + x)));
    store(target + last, end);
}

FOR_EACH_PROCESSOR void blend_row_groups(Pixel* target, int count, const Pixel* source, unsigned alpha) {
    const Group alphas = Group{} + alpha;
    const int last = count - group_size;
    const Group end = over_group(faded_group(load(source + last), alphas), load(target + last));
    for (int x = 0; x < last; x += group_size) {
        if (is_transparent(source + x)) continue;
        Group top = load(source + x);
        if (alpha != full_alpha) top = faded_group(top, alphas);
        store(target + x, over_group(top, load(target + x)));
    }
    store(target + last, end);
}

}  // namespace

void blend_color(Pixel* target, int count, Pixel color) {
    if (alpha_of(color) == full_alpha) {
        std::fill_n(target, count, color);
    } else if (count >= group_size) {
        blend_color_groups(target, count, color);
    } else {
        for (int x = 0; x < count; ++x) target[x] = over(color, target[x]);
    }
}

void blend_row(Pixel* target, int count, const Pixel* source, unsigned alpha) {
    if (count >= group_size) {
        blend_row_groups(target, count, source, alpha);
    } else {
        for (int x = 0; x < count; ++x) target[x] = over(faded(source[x], alpha), target[x]);
    }
}

}  // namespace platform

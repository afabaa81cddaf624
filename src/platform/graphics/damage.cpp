/*
 * Tracks which cells of a 16-pixel grid need repainting. Areas are marked directly or found by
 * comparing two draw lists, and the marked cells are then read back as rectangles. A cell is just
 * on or off, so overlapping marks merge, and marks only accumulate.
 */
#include "platform/graphics/damage.h"

namespace platform {
namespace {

constexpr int cell_size = 16;

int cells_to_hold(int pixels) {
    // Rounds up: 16 pixels take 1 cell, 17 take 2.
    return (pixels + cell_size - 1) / cell_size;
}

/// Adds a run of cells, by lengthening the rectangle right above it when that is as wide.
void add_run(std::vector<PixelRect>& rectangles, const PixelRect& run) {
    const auto above = std::ranges::find_if(rectangles, [&](const PixelRect& other) {
        return other.bottom() == run.y && other.x == run.x && other.width == run.width;
    });
    if (above != rectangles.end()) {
        above->height += run.height;
    } else {
        rectangles.push_back(run);
    }
}

}  // namespace

Damage::Damage(const PixelRect& screen)
    : screen_(screen), marked_(cells_to_hold(screen.right()), cells_to_hold(screen.bottom())) {}

void Damage::mark(const PixelRect& area) {
    // Clipping keeps the indexes below inside the grid, and an area off the screen becomes empty
    // and marks nothing. Pixels 20 to 40 mark cells 1 and 2: 20 / 16 is 1, and 40 rounds up to an
    // end of 3.
    const PixelRect shown = area.intersected(screen_);
    for (int y = shown.y / cell_size; y < cells_to_hold(shown.bottom()); ++y) {
        std::fill(marked_.row(y) + shown.x / cell_size, marked_.row(y) + cells_to_hold(shown.right()), 1);
    }
}

void Damage::mark_differences(const DrawList& before, const DrawList& after) {
    // Items that both lists hold in the same order paint the same; all others are damage.
    auto unmatched = before.begin();
    const auto mark_removed_up_to = [&](DrawList::const_iterator end) {
        for (; unmatched != end; ++unmatched) mark(unmatched->bounds);
    };
    // From A B C to A C D, A matches, C matches and marks the skipped B, and D is marked as new.
    // The search never goes back, so when two items swap places one of them is marked as both
    // removed and new.
    for (const DrawItem& item : after) {
        const auto match = std::find_if(unmatched, before.end(), [&](const DrawItem& old) {
            return old.bounds == item.bounds && old == item;
        });
        if (match == before.end()) {
            mark(item.bounds);
        } else {
            mark_removed_up_to(match);
            ++unmatched;
        }
    }
    mark_removed_up_to(before.end());
}

std::vector<PixelRect> Damage::rectangles() const {
    std::vector<PixelRect> result;
    for (int y = 0; y < marked_.height; ++y) {
        const std::uint8_t* const row = marked_.row(y);
        const std::uint8_t* const end = row + marked_.width;
        for (const std::uint8_t* first = std::find(row, end, 1); first != end;) {
            const std::uint8_t* const last = std::find(first, end, 0);
            const PixelRect run{static_cast<int>(first - row) * cell_size, y * cell_size,
                                static_cast<int>(last - first) * cell_size, cell_size};
            // The last column and row of cells may reach past the screen. Clipping comes before
            // merging, so the widths that add_run() compares are the final ones.
            add_run(result, run.intersected(screen_));
            first = std::find(last, end, 1);
        }
    }
    return result;
}

}  // namespace platform

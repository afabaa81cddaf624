#pragma once

#include "Game/common/Drag_zone.h"
#include "Logic/dimensions.h"

/// One find of the time away: a gem kind or the meteorites, with the amount.
class scr_new_gem_idle_item : public Screen {
public:
    static constexpr int meteorites = gem_kind_count + 1;

    explicit scr_new_gem_idle_item(int number) : nomer(number) {}

    /// Shows the amount, or hides the cell when there is none.
    void Draw_screen();

private:
    void InitScreen() override;

    int nomer;  ///< The gem kind, or `meteorites`.
    Label* amount_ = nullptr;
};

/// The grid of the finds of the time away. It scrolls when they need more rows than its window has.
class scr_new_gem_idle_zone : public Drag_zone {
public:
    scr_new_gem_idle_zone();

    /// Shows the latest finds, from the top, in a window `height` units high.
    void Draw_screen(int height);
    void repos() override;

private:
    void add_items() override;

    /// The cells, by gem kind; the last is the meteorites'.
    Numbered<scr_new_gem_idle_item*, scr_new_gem_idle_item::meteorites> gem_array{};
};

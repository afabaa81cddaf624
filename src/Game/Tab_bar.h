#pragma once

#include <array>
#include <functional>

#include "Uni_core/Screen.h"

enum class Tab { mine = 1, workers, upgrades, market, planet, factory };

/// The six bottom tabs in five columns, across the 800-unit area on wide screens and the 640 on narrow.
class Tab_bar : public Screen {
public:
    explicit Tab_bar(std::function<void(Tab)> on_click) : on_click_(std::move(on_click)) {}

    /// Shows the marker of this tab alone.
    void mark(Tab selected);

private:
    void InitScreen() override;
    void add_tab(Tab tab, int column, double top);

    std::function<void(Tab)> on_click_;
    std::vector<std::pair<Tab, Uni_image*>> markers_;
};

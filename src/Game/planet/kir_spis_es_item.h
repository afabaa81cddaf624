#pragma once

#include <string>

#include "Uni_core/Screen.h"

class Gem_slots;

/// The heading over an essence's multipliers. With the Neptune amulet a note follows it, after `separator`.
std::string multiplier_heading(std::string_view separator);

/// The pick list's row for one kind of essence.
class kir_spis_es_item : public Screen {
public:
    kir_spis_es_item(int kind, Callback on_select) : nomer(kind), on_select_(std::move(on_select)) {}

    /// Shows the stock, and what the essence would do for the pickaxe.
    void Redraw(int pickaxe);

private:
    void InitScreen() override;
    void highlight(bool inserted);

    int nomer;  ///< The essence kind.
    Callback on_select_;
    Uni_quad* outer_frame_ = nullptr;
    Uni_quad* inner_frame_ = nullptr;
    Label* count_ = nullptr;
    Label* heading_ = nullptr;
    Gem_slots* multipliers_ = nullptr;
    Uni_button* select_button_ = nullptr;
};

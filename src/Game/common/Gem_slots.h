#pragma once

#include <string_view>

#include "Logic/dimensions.h"
#include "Uni_core/Screen.h"

/// The up to six gem kinds of a pickaxe, lowest first: a 30-unit picture and a text for each. A kind that the
/// player has not come across shows as a question mark.
class Gem_slots : public Screen {
public:
    enum class Order { down, across };

    struct Layout {
        int columns = 1;
        Order order = Order::down;  ///< Whether the slots fill a column first, or a row.
        At step;                    ///< From one column, and one row, to the next.
        Box text_box;               ///< From the corner of the slot's picture.
        LabelStyle text_style;
        double stagger = 0;  ///< How much lower every second text lies, where texts are wider than a step.
    };

    explicit Gem_slots(const Layout& layout) : layout_(layout) {}

    /// Shows each kind's drop chance, followed by `unit`.
    void show_chances(int pickaxe, std::string_view unit = "%");
    /// Shows "x" and the multiplier for each kind that the essence would raise. Essence 0 shows nothing.
    void show_multipliers(int pickaxe, int essence);

private:
    struct Slot {
        Uni_image* picture = nullptr;
        Label* text = nullptr;
        Shape* leader = nullptr;  ///< The line from the picture down to a lowered text.
    };

    void InitScreen() override;
    At corner_of(int slot) const;
    /// No text leaves the slot empty.
    void fill(int slot, int kind, std::string_view text);

    Layout layout_;
    Numbered<Slot, slot_count> slots_;
};

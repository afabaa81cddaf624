#pragma once

#include <array>

#include "Logic/planet/essence_sets.h"
#include "Uni_core/Screen.h"

/// The draw screen. It covers the essence shop's panel, lets a bought set's essences fly out of their card,
/// and offers the same set again.
class get_new_ess_scr : public Screen {
public:
    /// Pays for 1, 10 or 100 copies of a set and shows their draw. Nothing happens when pearls are short.
    void buy(int set, int copies);
    /// Keeps the count labels on their flying pictures.
    void ef();

private:
    /// The picture of one drawn essence, with how many it stands for.
    struct Prize {
        Uni_image* picture = nullptr;
        Label* count = nullptr;
    };

    void InitScreen() override;
    void add_prizes();
    void add_bottom_row();

    void generate_new_ess();
    void open_veil(At start);
    void show_offers();

    void again_click() { buy(kard, 1); }
    void x10_click() { buy(kard, 10); }
    void x100_click() { buy(kard, 100); }
    void button_close_clicl() { visible = false; }

    int kard = 1;     ///< The set last bought.
    int copies_ = 1;  ///< How many of it.

    std::array<Prize, essence_sets::largest_size> prizes_;
    Uni_image* qu_ess_img = nullptr;  ///< The veiled essence, which fades as the set opens.
    Label* pearl_line_ = nullptr;
    Uni_button* again_button_ = nullptr;
    Uni_button* x10_button_ = nullptr;
    Uni_button* x100_button_ = nullptr;
};

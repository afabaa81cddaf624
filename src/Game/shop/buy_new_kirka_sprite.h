#pragma once

#include "Uni_core/Screen.h"

class buy_new_kirka_zone;

/// The pickaxe shop's window. The screen manager shows and hides it from `Buy_new_kirka::visible`.
class buy_new_kirka_sprite : public Screen {
public:
    /// Opens the shop for the player (0) or for worker record `client` - 1.
    void open_for(int client);
    /// Brings every card in line with the buyer, the money and the essences.
    void Redraw();
    /// The frame update while the shop is open.
    void ef();

    /// The price on the card of a pickaxe, as of that card's last refresh.
    double price_number(int pickaxe) const;

private:
    void InitScreen() override;
    static void cross_click();

    buy_new_kirka_zone* zone = nullptr;  ///< The grid of cards.
};

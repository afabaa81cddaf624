#pragma once

#include "Game/common/Message_panel.h"

/// The essence shop's notice of how many pearls the player has and how many more a set needs.
class buy_new_ess_no_perl : public Message_panel {
public:
    buy_new_ess_no_perl() : Message_panel("") {}

    void repaint(double price);

private:
    void InitScreen() override;

    Label* held_line_ = nullptr;
    Label* missing_line_ = nullptr;
};

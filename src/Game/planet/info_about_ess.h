#pragma once

#include "Uni_core/Screen.h"

/// The pickaxe information window: what one pickaxe finds, and what its essence multiplies.
class info_about_ess : public Screen {
public:
    void open(int pickaxe);

private:
    void InitScreen() override;
    void click_ok() { visible = false; }

    int nomer_kirk_int = 1;  ///< The pickaxe shown.
};

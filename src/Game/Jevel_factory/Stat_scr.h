/*
 * A factory page whose whole content is one scrolling list.
 */
#pragma once

#include "Game/Jevel_factory/Factory_page.h"

class Stat_scr_zone;

/// The report page.
class Stat_scr : public Factory_page {
private:
    void interface_generated() override;
    void show_state() override;

    Stat_scr_zone* zone = nullptr;
};

#pragma once

#include "Game/planet/Planet_page.h"
#include "Game/planet/essenc_page_zone.h"
#include "Game/planet/planet_message.h"

/// The fusion page, where ten essences of one kind become one of the next.
class essenc_page_scr : public Planet_page {
public:
    essenc_page_zone* zone = nullptr;  ///< The cards.

    void redraw();
    /// Keeps the fusions' time. The frame update calls it also while the planet is closed.
    void ef() { zone->ef(); }
    void show_alert() { es_page_alert->visible = true; }

private:
    void InitScreen() override;

    essenc_page_alert* es_page_alert = nullptr;  ///< Says that there are too few essences to fuse.
};

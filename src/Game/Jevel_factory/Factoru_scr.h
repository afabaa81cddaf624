#pragma once

#include "Game/Jevel_factory/Factory_page.h"
#include "Game/common/Drag_zone.h"
#include "Logic/dimensions.h"

class Factory_new_tseh_item;
class Factory_zone_item;

/// The list of the open workshops, followed by the offer of the next one and a help text.
class Factory_scr_zone : public Drag_zone {
public:
    Factory_scr_zone() : Drag_zone(Axis::vertical, 600, 250) {}

    /// Also refreshes the rows.
    void repos() override;

private:
    void add_items() override;

    PerWorkshop<Factory_zone_item*> array_of_items{};   ///< The workshops' rows.
    Factory_new_tseh_item* factory_new_tseh = nullptr;  ///< The row that opens the next workshop.
    Label* down_text = nullptr;                         ///< The help text.
};

/// The workshops page.
class Factoru_scr : public Factory_page {
private:
    void interface_generated() override;
    void show_state() override { zone->repos(); }

    Factory_scr_zone* zone = nullptr;
};

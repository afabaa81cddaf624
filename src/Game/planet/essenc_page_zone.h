#pragma once

#include "Game/common/Drag_zone.h"
#include "Logic/dimensions.h"

class essenc_page_item;

/// The fusion page's strip: a card for each discovered kind of essence.
class essenc_page_zone : public Drag_zone {
public:
    essenc_page_zone() : Drag_zone(Axis::horizontal, 600, 240, 0.3) {}

    void repos() override;
    void redraw();
    /// The work of every active frame, whether or not the strip is shown.
    void ef();

private:
    void add_items() override;
    void show_discovered_cards();

    Numbered<essenc_page_item*, essence_kind_count> array_ec{};  ///< The cards, by kind.
    Label* no_ess_text = nullptr;                                ///< Says that there are no essences yet.
    int frames_since_timers_ = 0;
    int frames_since_discovery_ = 0;
};

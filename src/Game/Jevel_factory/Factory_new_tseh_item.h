#pragma once

#include "Game/Jevel_factory/Factory_page.h"

/// The row that opens the next workshop for essences. The list hides it once all are open.
class Factory_new_tseh_item : public Factory_page {
private:
    void interface_generated() override;
    void show_state() override;
    static void new_ts_click();

    Uni_pencil* Txt_caption = nullptr;       ///< The next workshop's name.
    Uni_pencil* image_ess_new_ts = nullptr;  ///< The essence that it takes.
};

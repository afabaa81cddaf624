#pragma once

#include "Uni_core/Screen.h"

class Fading_button;
class Timer_plate;

/// The fusion page's card for one kind of essence.
class essenc_page_item : public Screen {
public:
    explicit essenc_page_item(int kind) : nomer(kind) {}

    /// Writes the count and steps the fusion timer.
    void ef();
    /// Takes on the fusing look, if a fusion is running.
    void redraw();

private:
    void InitScreen() override;
    void show_count();
    void show_idle_look();

    void bt_merge_click();
    void bt_instant_click();
    void finish_merge();

    int nomer;  ///< The essence kind.
    Label* count_text = nullptr;
    // The highest kind has none of these.
    Fading_button* button_merge = nullptr;  ///< Fuse.
    Fading_button* instant_button = nullptr;
    Timer_plate* timer = nullptr;
};

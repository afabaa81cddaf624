#pragma once

#include "Logic/screen_state.h"
#include "Uni_core/Screen.h"

/// The meteorite counter under the resource list, with a pop-up for the latest find.
class meteorit_main_menu : public Screen, public meteorit_main_menu_state {
public:
    void show_count();
    /// Shows `new_meteor` in the pop-up.
    void f_new_meteor();
    /// Hides the pop-up when its time is up. Runs on every frame, visible or not.
    void ef();

private:
    void InitScreen() override;

    Label* meteor_text = nullptr;    ///< The count.
    Label* meteor_text_2 = nullptr;  ///< The pop-up.
    double temp_time_for_hide = 0;   ///< Run time of the latest find.
};

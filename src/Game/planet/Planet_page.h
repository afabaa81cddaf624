#pragma once

#include "Uni_core/Screen.h"

/// The base of the planet's hub and pages, which share their panel, caption and close cross. It is placed at
/// the origin of the 640-unit area.
class Planet_page : public Screen {
protected:
    /// Builds the panel with its caption, and gives the cross.
    Uni_button& add_frame(std::string_view caption, int caption_size = 18);
    virtual void cross_button_click() { visible = false; }
};

#pragma once

#include "Uni_core/display_types.h"

/// A light button of two pictures. It shows the pressed one from a press until a release over it, and
/// calls nothing itself.
class SimpleButton : public Sprite {
public:
    SimpleButton(const Picture* normal, const Picture* pressed);

    int press_mode() const { return img_3.visible ? 1 : 0; }

private:
    void show_pressed(bool pressed);

    Bitmap& img_3;  ///< Pressed.
    Bitmap& img_1;  ///< Normal.
};

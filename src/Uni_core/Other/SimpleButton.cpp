/*
 * Lays the normal picture over the pressed one and swaps their visibility on pointer down and up,
 * so one shows at a time.
 */
#include "Uni_core/Other/SimpleButton.h"

SimpleButton::SimpleButton(const Picture* normal, const Picture* pressed)
    : img_3(add<Bitmap>(pressed)), img_1(add<Bitmap>(normal)) {
    show_pressed(false);
    on(Pointer::down, [this](Point) { show_pressed(true); });
    on(Pointer::up, [this](Point) { show_pressed(false); });
}

void SimpleButton::show_pressed(bool pressed) {
    img_1.visible = !pressed;
    img_3.visible = pressed;
}

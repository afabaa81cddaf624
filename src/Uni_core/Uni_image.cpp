/*
 * Shows one catalogue picture through a bitmap that stays the same object when its picture is
 * swapped.
 */
#include "Uni_core/Uni_image.h"

#include "Uni_core/Assets.h"
#include "shell/q.h"

Uni_image::Uni_image(std::string_view texture) : Uni_image(Assets::get_bitmap(texture)) {}

Uni_image::Uni_image(std::shared_ptr<Bitmap> bitmap) : Widget(Units::design), bit(std::move(bitmap)) {}

void Uni_image::new_preload_texture(std::string_view te) {
    // The constructor's name is not recorded, so the first call looks its picture up.
    if (text_texture == te) return;
    bit->picture = Assets::get_bitmap_data(te);
    text_texture = te;
}

void Uni_image::stretch(double width, double height) {
    bit->set_width(q::r(width));
    bit->set_height(q::r(height));
}

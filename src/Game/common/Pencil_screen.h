#pragma once

#include "Game/common/looks.h"
#include "Uni_core/Screen.h"
#include "Uni_core/Uni_pencil.h"
#include "texts/Translater.h"

/// The looks of drawn boxes.
namespace paper {

/// A fill with an outline of `line_width` design units.
PencilLook framed(Rgb fill, Rgb line, int line_width);
/// The sunken ground that cards lie on.
PencilLook tray();
/// The strip behind a figure or a note.
PencilLook well();
/// A thin line round nothing.
PencilLook outline();

}  // namespace paper

/// The base of the factory's screens and the settings: a flat list of `Uni_pencil` boxes, each perhaps with a
/// caption that shrinks to fit it. A later element lies over an earlier one.
class Pencil_screen : public Screen {
protected:
    void InitScreen() override { interface_generated(); }
    /// Lists the elements, one a line.
    virtual void interface_generated() = 0;

    /// A drawn box.
    Uni_pencil& box(const Box& area, const PencilLook& look, std::string_view caption = {},
                    const LabelStyle& style = {});
    /// A drawn box that casts a shadow; light paper unless told otherwise.
    Uni_pencil& card(const Box& area);
    Uni_pencil& card(const Box& area, const PencilLook& look, std::string_view caption,
                     const LabelStyle& style);
    /// An invisible box that holds a text. Like any drawn box it takes presses.
    Uni_pencil& caption(const Box& area, std::string_view text, const LabelStyle& style);
    /// A picture stretched to the area.
    Uni_pencil& picture(const Box& area, std::string_view name, std::string_view caption = {},
                        const LabelStyle& style = {});
    /// A button the size of its picture.
    Uni_pencil& button(At at, const ButtonLook& look, std::string_view caption, const Callback& on_click);

    /// False while this screen or any that holds it is hidden.
    bool is_shown() const;

private:
    Uni_pencil& make_pencil(const Box& area, const PencilLook& look);
    void interface_add_child(Uni_pencil& pencil, std::string_view caption, const LabelStyle& style);
};

/// Shows the wording of `key` with `value` in place of its sample number.
void fill_in(Uni_pencil& element, Key key, std::string_view sample, std::string_view value);

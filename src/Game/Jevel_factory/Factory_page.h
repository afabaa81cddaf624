#pragma once

#include "Game/common/Pencil_screen.h"
#include "Logic/Jevel_factory/factory_purchases.h"

/// The factory's pictures that the catalogue knows by a code.
namespace factory_art {

inline constexpr std::string_view ribbon = "img5ec4e8ed36d162ad3d12e8e821af850c";
inline constexpr std::string_view tab = "img97c8dd0a8a5bf80b23e9c29b731e2062";
inline constexpr std::string_view general_icon = "imga0144603f4513d576de6498c205eec92";
inline constexpr std::string_view workshops_icon = "img8d270e950d9144ddbefc9c69bd9d9b79";
inline constexpr std::string_view personnel_icon = "img40b36fbe587d397bef796acdeec28516";
inline constexpr std::string_view report_icon = "imgb9b6a50f3576ae7396206da769556e1d";
inline constexpr std::string_view medal = "img5d63f76c06af99ea55858e7f69caa396";
inline constexpr std::string_view bar_frame = "imgd8fb8b1d554ddf06b478afdc6345c1b4";
inline constexpr std::string_view bar_fill = "img639c58a492caade56ff48cb2aff4e6b9";
inline constexpr std::string_view silhouette = "imga33b2eb4c8f2c51771997f8f728d529e";
inline constexpr std::string_view workshop_button = "img7008723775648c72e08bd16d867ad270";
inline constexpr std::string_view advert_mark = "img7650edd37e9655b7f9b5866e3ba9319f";
inline constexpr std::string_view workbench = "imgc164296f51acfcda0dbe6fccef7d18e0";
inline constexpr std::string_view graduation_cap = "img14db16378cc581ca74d0b775abdcc7a5";
inline constexpr std::string_view potion_flask = "imgfa4efe6a058d72789a91f46b50509f55";

}  // namespace factory_art

/// What the factory window and its pages, dialogs and rows have in common. All are refreshed after every
/// production step, but one that is not shown writes no texts: it is refreshed again when it comes into view.
class Factory_page : public Pencil_screen {
public:
    void redraw_f() {
        keep_books();
        if (is_shown()) show_state();
    }
    void open() {
        visible = true;
        redraw_f();
    }

protected:
    /// Between the title and the tab bar.
    static constexpr Box page_area{20, 100, 600, 232};
    /// The lists run on under the tab bar.
    static constexpr Box list_area{20, 100, 600, 250};

    /// The part of a refresh that the game depends on, shown or not.
    virtual void keep_books() {}
    /// Rewrites the live elements.
    virtual void show_state() {}

    /// The window's parchment.
    void sheet();
    void close_cross(const Callback& on_click);
    /// The cross of a dialog, which hides it.
    void close_cross();
    Uni_pencil& title(std::string_view wording);

    static constexpr LabelStyle plain(int size, Align align = Align::center) {
        return {.size = size, .color = ink::brown, .align = align};
    }
    static constexpr LabelStyle money(int size) { return {.size = size, .color = ink::green}; }

    /// Says why a purchase was refused, if it was, and refreshes the whole window.
    static void conclude(const factory_purchases::Receipt& receipt);
    /// "Ring manufacture Level 1"
    static std::string workshop_heading(int workshop);
    static void show_jewellery(Uni_pencil& element, int workshop);
    static void show_amount(Uni_pencil& element, double amount);
};

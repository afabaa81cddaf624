#pragma once

#include <string>

#include "Game/common/looks.h"

/// A green button that moves and fades together with its caption, and acts only while fully opaque.
class Fading_button : public Screen {
public:
    Fading_button(std::string caption, Callback on_click)
        : caption_(std::move(caption)), on_click_(std::move(on_click)) {}

    /// Ends any fade, leaving the button either opaque or transparent and hidden.
    void set_shown(bool shown) {
        stop_animations(*this);
        visible = shown;
        alpha = shown ? 1 : 0;
    }

private:
    void InitScreen() override {
        add_button(look::green, {0, 0}, caption_, [this] {
            if (alpha == 1) on_click_();
        });
    }

    std::string caption_;
    Callback on_click_;
};

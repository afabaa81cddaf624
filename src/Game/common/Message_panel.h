#pragma once

#include <string>

#include "Uni_core/Screen.h"

/// A modal notice in the middle of the screen: a text, perhaps a picture under it, and Ok. It is placed at
/// the origin of the 640-unit area.
class Message_panel : public Screen {
public:
    enum class Backdrop { inert, closes };

    explicit Message_panel(std::string first_text, Backdrop backdrop = Backdrop::inert, int text_size = 16)
        : first_text_(std::move(first_text)), backdrop_(backdrop), text_size_(text_size) {}

    /// Shows the panel with another text.
    void show(std::string_view message);
    /// Puts a picture at `at` from the panel's corner and keeps the text above it. No name takes it away.
    void set_picture(std::string_view name, At at = {});

protected:
    void InitScreen() override;
    virtual void click_ok() { visible = false; }

private:
    std::string first_text_;
    Backdrop backdrop_;
    int text_size_;
    Label* text_1 = nullptr;
    Uni_image* picture_ = nullptr;
};

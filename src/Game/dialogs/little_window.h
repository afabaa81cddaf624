#pragma once

#include "Game/common/Message_panel.h"
#include "shell/main_param.h"
#include "texts/Translater.h"

/// The message box behind `Game_main::show_litle_window`.
class little_window : public Message_panel {
public:
    little_window() : Message_panel(text(Text::no_advert)) {}
};

/// The notice that no advert was available. The frame update shows it while `main_param::no_ad` is 1.
class no_adver : public Message_panel {
public:
    no_adver() : Message_panel(text(Text::no_advert)) {}

private:
    void click_ok() override { main_param::no_ad = 0; }
};

#pragma once

#include "Game/common/Message_panel.h"
#include "Game/common/looks.h"
#include "texts/Translater.h"

/// The planet's message box. Until it is given another text it says that the planet is locked.
class planet_message : public Message_panel {
public:
    planet_message() : Message_panel(text(Text::planet_locked)) {}
};

/// The notice that the amulets need the eighth pickaxe.
class no_kirk : public Message_panel {
public:
    static constexpr int pickaxe_for_amulets = 8;

    no_kirk() : Message_panel(text(Text::amulets_locked), Backdrop::closes) {}

private:
    void InitScreen() override {
        Message_panel::InitScreen();
        set_picture(pickaxe_picture(pickaxe_for_amulets, "_110"), {95, 64});
    }
};

/// The notice that there are too few essences to fuse.
class essenc_page_alert : public Message_panel {
public:
    essenc_page_alert() : Message_panel(text(Text::not_enough_to_fuse), Backdrop::inert, 20) {}
};

#pragma once

#include "Uni_core/Screen.h"

/// The "How to play" card. It is never hidden: it rests shrunk to nothing by the help button and zooms open.
class help_scr_1 : public Screen {
public:
    void open();

private:
    void InitScreen() override;
    void add_hint(int tab, std::string_view hint);
    static void click_write();
    void click_close();
};

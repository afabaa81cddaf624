#pragma once

#include "Uni_core/Screen.h"

/// Tells a player whose save is from an older version what this one brings.
class Whatsnew : public Screen {
private:
    void InitScreen() override;
    void click_ok() { visible = false; }
};

#pragma once

#include "Uni_core/Screen.h"

/// The rays that turn behind a prize, 120 units across. Its origin is its centre.
class Shine : public Screen {
public:
    /// Turns it by one degree.
    void ef() { rotation = rotation < 359 ? rotation + 1 : 0; }

private:
    void InitScreen() override { add_image("shine_jewel", {-60, -60}); }
};

#pragma once

#include <string_view>

#include "Uni_core/display_types.h"

/// Takes the hint texts of controls. A game for fingers has no pointer to hang them on, so none is shown.
class TextTooltip {
public:
    void Register(const DisplayObject& /*target*/, std::string_view /*hint*/) const {}
};

/// The hint object of the shell; `Main` inherits it.
struct Main_hints {
    static constexpr TextTooltip myTextTooltip{};
};

#pragma once

#include <string>

// How the amulet page and its dialog show amulet 1 to 11.

/// `size` is "_50" or "_180".
std::string amulet_picture(int amulet, const char* size);
/// "Level of amulet: 7"
std::string amulet_level_text(int amulet);
/// "Now:  +25%"
std::string present_effect_text(int amulet);
/// "After upgrade:  +50%"; the amulet must be below its highest level.
std::string next_effect_text(int amulet);

/*
 * Builds the amulet page's texts and picture names from an amulet's number. Levels are read from
 * L_planet::open_planet, and both effect texts format their value through effect_value.
 */
#include "Game/planet/amulet_looks.h"

#include "Logic/planet/L_planet.h"
#include "shell/q.h"
#include "texts/Translater.h"

namespace {

std::string effect_value(Amulet amulet, int level) {
    const double effect = L_planet::at(amulet, level).effect;
    // These two effects are price factors, so the inverse is shown: 0.5 reads as 2 times cheaper.
    if (amulet == Amulet::jupiter || amulet == Amulet::uranus) {
        return " " + text(Text::times_cheaper_before) + q::get_string_many(1 / effect) +
               text(Text::times_cheaper_after);
    }
    return " +" + q::get_string_many(effect) + "%";
}

}  // namespace

std::string amulet_picture(int amulet, const char* size) {
    return "planet_" + std::to_string(amulet) + size;
}

std::string amulet_level_text(int amulet) {
    return text(Text::amulet_level) + std::to_string(L_planet::open_planet[amulet]);
}

std::string present_effect_text(int amulet) {
    return text(Text::effect_now) + effect_value(Amulet{amulet}, L_planet::open_planet[amulet]);
}

std::string next_effect_text(int amulet) {
    const int level = L_planet::open_planet[amulet];
    // Level 0 means not created yet, so the same value, one level up, gets another heading.
    return text(level == 0 ? Text::effect_after_creation : Text::effect_after_upgrade) +
           effect_value(Amulet{amulet}, level + 1);
}

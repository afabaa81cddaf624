/*
 * Holds the dice shared by the player's and the workers' digs. One percentage roll picks the gem
 * kind and may bring meteorites, which are credited here, while the gems are left to the caller.
 */
#include "Logic/dig.h"

#include "Logic/Kirka.h"
#include "Logic/L_prestige.h"
#include "Logic/ScreenPort.h"
#include "Logic/planet/L_planet.h"
#include "Logic/screen_state.h"
#include "platform/chance_and_time.h"
#include "platform/numbers.h"

namespace {

void find_meteorites() {
    // The draw runs from 0.5 to just under 2.5, so without bonuses the rounding gives 1 or 2
    // meteorites.
    const double found = with_meteorite_bonuses(platform::random_unit() * 2 + 0.5);
    platform::add_saturated(L_planet::meteor, found);
    meteorit_main_menu_state::new_meteor = found;
    ScreenPort::current().show_meteorite_find();
}

}  // namespace

double roll_percent() {
    return platform::random_unit() * 100;
}

int roll_dig(int pickaxe) {
    // One roll decides both, so meteorites come only with the pickaxe's best kinds.
    const double roll = roll_percent();
    if (roll < Kirka::meteorit_veroyatnost[pickaxe]) find_meteorites();
    return Kirka::kind_for_roll(pickaxe, roll);
}

bool roll_critical() {
    // A chance of 5 succeeds for rolls from 0 to just under 5; a chance of 0 never does.
    return roll_percent() < L_prestige::value(PearlUpgrade::critical_chance);
}

double with_meteorite_bonuses(double meteorites) {
    return platform::round_half_up(meteorites * (1 + L_planet::effect(Amulet::mars) * 0.01) *
                                   (1 + L_prestige::value(PearlUpgrade::meteorite_bonus) * 0.01));
}

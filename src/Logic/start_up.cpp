/*
 * Resets the game's state holders one after another in a fixed order.
 */
#include "Logic/start_up.h"

#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/Kirka.h"
#include "Logic/L_card_p.h"
#include "Logic/L_mine_update.h"
#include "Logic/L_new_gem_idle.h"
#include "Logic/L_scr_1.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_3.h"
#include "Logic/L_scr_4.h"
#include "Logic/planet/L_essenc.h"
#include "Logic/planet/L_planet.h"
#include "Logic/show_res.h"

void init_state_holders() {
    L_essenc::init();
    // Like show_res::init, this empties saved fields, so running it after the save is loaded would
    // wipe the player's levels.
    L_planet::init();
    Factory_logick::init();
    show_res::init();
    L_scr_3::init();
    L_scr_2::init();
    L_scr_1::init();
    L_scr_4::init();
    L_new_gem_idle::inti();
    L_card_p::init();
    L_mine_update::init();
    Kirka::init();
}

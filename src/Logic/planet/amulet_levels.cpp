/*
 * Prices and sells the next level of an amulet. The amulet's number is also the kind of essence it
 * costs, while meteorites come from one stock shared by all amulets. A purchase tests the
 * shortfall, starts the advert if the offer needs one, and only then charges and raises the level.
 */
#include "Logic/planet/amulet_levels.h"

#include <cmath>
#include <string>

#include "Logic/planet/L_essenc.h"
#include "Logic/planet/L_planet.h"
#include "platform/numbers.h"
#include "shell/Main_state.h"

namespace amulet_levels {
namespace {

constexpr double essence_growth = 1.11;
/// The shares of the normal price that are left to pay after an advert.
constexpr Cost advert_share{.essences = 0.65, .meteorites = 0.75};
constexpr int first_reported_level = 36;

}  // namespace

Cost price(int amulet, Offer offer) {
    const int level = L_planet::open_planet[amulet];
    const Cost share = offer == Offer::advert ? advert_share : Cost{1, 1};
    // An amulet at level 0 costs 1 essence. At level 10 the sum is 2.84 + 10, so 13 essences, or 8
    // with an advert.
    return {platform::round_half_up(share.essences * (std::pow(essence_growth, level) + level)),
            std::floor(share.meteorites * L_planet::data_p[amulet][level + 1].price)};
}

Cost held(int amulet) {
    return {L_essenc::essenc_array[amulet].count, L_planet::meteor};
}

Shortfall shortfall(int amulet, Offer offer) {
    const Cost needed = price(amulet, offer);
    const Cost stock = held(amulet);
    // Negated, so that the NaN beyond the highest level falls short.
    return {!(needed.essences <= stock.essences), !(needed.meteorites <= stock.meteorites)};
}

bool buy(int amulet, Offer offer) {
    // Tested first, so that no advert starts for a level the player cannot pay for.
    if (shortfall(amulet, offer).any()) return false;
    if (offer == Offer::advert && !Main_state::start_rewarded_advert()) return false;

    // Taken before the level goes up, because price always refers to the level after the current
    // one.
    const Cost cost = price(amulet, offer);
    L_essenc::essenc_array[amulet].count -= cost.essences;
    L_planet::meteor -= cost.meteorites;
    const int level = ++L_planet::open_planet[amulet];
    if (level >= first_reported_level) {
        Main_state::log_event("Ammulet" + std::to_string(amulet), {{"level", static_cast<double>(level)}});
    }
    return true;
}

}  // namespace amulet_levels

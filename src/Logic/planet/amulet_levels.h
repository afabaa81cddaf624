#pragma once

/// What the next level of amulet 1 to 11 costs, and its purchase.
namespace amulet_levels {

/// Watching an advert earns a discount.
enum class Offer { normal, advert };

/// Essences of the amulet's own kind, and meteorites.
struct Cost {
    double essences = 0;
    double meteorites = 0;

    bool operator==(const Cost&) const = default;
};

/// Which parts of a price the player cannot pay.
struct Shortfall {
    bool essences = false;
    bool meteorites = false;

    bool any() const { return essences || meteorites; }
};

Cost price(int amulet, Offer offer);
/// What the player has to pay with.
Cost held(int amulet);
/// Nothing pays for a level beyond the highest.
Shortfall shortfall(int amulet, Offer offer);

/// Pays and raises the level. False, and nothing is charged, when the player falls short or the offer's
/// advert does not start.
[[nodiscard]] bool buy(int amulet, Offer offer);

}  // namespace amulet_levels

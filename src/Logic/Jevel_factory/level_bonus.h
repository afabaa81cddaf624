#pragma once

/// The three cards that the factory offers for each level it gains. The offer is kept in
/// `Jevel_facory_upgrades_state` until a card is taken.
namespace level_bonus {

inline constexpr int card_count = 3;

/// True while the factory has gained more levels than bonuses have been taken.
bool is_due();
/// Draws the rarity and the kinds, unless the offer has them already.
void prepare_offer();
/// The `FactoryBonus` on card 1 to 3.
int kind_of_card(int card);
/// The number on a card: what it adds, or what it divides prices by.
int get_count(int rarity, int kind);
/// Takes card 1 to 3 of the prepared offer, which ends it.
void take(int card);

}  // namespace level_bonus

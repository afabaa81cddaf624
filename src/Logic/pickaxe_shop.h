#pragma once

/// What pickaxes cost, and what buying one does. A client is 0 for the player, or k for worker record k - 1.
namespace pickaxe_shop {

/// The price before any discount.
double base_price(int pickaxe);
/// The price after the pearl upgrade and the Uranus amulet.
double price(int pickaxe);

int pickaxe_of(int client);

/// Marks a pickaxe as having been affordable, which opens parts of the game for good.
void reveal(int pickaxe);

/// Buys the pickaxe for the client, unless the money falls short. In the mode for all workers, a worker's
/// purchase is repeated for every worker with a weaker pickaxe while the money lasts.
bool buy(int pickaxe, double price, int client);

}  // namespace pickaxe_shop

#pragma once

/// The hiring of mine workers.
namespace hiring {

/// What the next worker costs. Free and refunded workers do not raise it.
double price();
/// False once every worker record is in use.
bool has_vacancy();
bool is_possible();
/// True when the next hire is a tenth one, and the player has not declined the free-worker offer.
bool brings_offer();
/// Pays for the next worker and sets them to work. The hire must be possible.
void hire();

}  // namespace hiring

#pragma once

/// Setting essences into pickaxes, which is immediate, and taking them out, which takes time on the game
/// clock. An essence keeps working until its take-out is over.
namespace insertion {

inline constexpr double take_out_ms = 1'800'000;

bool holds_essence(int pickaxe);
/// Moves one essence from the stock into the pickaxe, unless there is none or the pickaxe holds one.
void insert(int pickaxe, int kind);

bool is_taking_out(int pickaxe);
/// Of a running take-out; not above 0 once it is due.
double time_left_ms(int pickaxe);
/// Does nothing when the pickaxe is empty or its take-out is running already.
void start_take_out(int pickaxe);
/// Ends a running take-out, due or not, and puts the essence back into the stock.
void finish_take_out(int pickaxe);
/// Ends every take-out that has run its time; true if there was one.
bool finish_due_take_outs();

}  // namespace insertion

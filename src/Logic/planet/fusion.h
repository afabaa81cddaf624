#pragma once

/// Turning ten essences of one kind into one of the next. A fusion runs on the game clock, so it goes on
/// while the game is closed.
namespace fusion {

inline constexpr double essences_needed = 10;
inline constexpr double duration_ms = 1'800'000;

/// Every kind can be fused but the highest.
bool is_possible(int kind);
bool has_enough(int kind);
bool is_running(int kind);
/// Of a running fusion; not above 0 once it is due.
double time_left_ms(int kind);

/// Takes the essences, unless there are too few or the kind is being fused already.
void start(int kind);
/// Ends a running fusion, due or not, and gives its essence.
void finish(int kind);

}  // namespace fusion

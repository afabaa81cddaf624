/*
 * Moves essences between the stock and the pickaxes. Each pickaxe has two fields in Kirka: the
 * kind it holds, 0 for empty, and the time its take-out began, 0 for none. The kind stays set
 * during a take-out and is cleared at the end.
 */
#include "Logic/planet/insertion.h"

#include "Logic/Kirka.h"
#include "Logic/planet/L_essenc.h"
#include "shell/Main_state.h"

namespace insertion {

bool holds_essence(int pickaxe) {
    return Kirka::es_kirk_array[pickaxe] > 0;
}

void insert(int pickaxe, int kind) {
    double& stock = L_essenc::essenc_array[kind].count;
    if (holds_essence(pickaxe) || stock <= 0) return;
    stock -= 1;
    Kirka::es_kirk_array[pickaxe] = kind;
    // A damaged save can hold a stamp for an empty pickaxe.
    Kirka::es_kirk_time_array[pickaxe] = 0;
}

bool is_taking_out(int pickaxe) {
    return holds_essence(pickaxe) && Kirka::es_kirk_time_array[pickaxe] > 0;
}

double time_left_ms(int pickaxe) {
    return Kirka::es_kirk_time_array[pickaxe] + take_out_ms - Main_state::now_date_time;
}

void start_take_out(int pickaxe) {
    if (!holds_essence(pickaxe) || is_taking_out(pickaxe)) return;
    Kirka::es_kirk_time_array[pickaxe] = Main_state::now_date_time;
}

void finish_take_out(int pickaxe) {
    if (!is_taking_out(pickaxe)) return;
    Kirka::es_kirk_time_array[pickaxe] = 0;
    // The kind must be read before the next line clears it, or the essence would be credited to
    // kind 0.
    L_essenc::essenc_array[Kirka::es_kirk_array[pickaxe]].count += 1;
    Kirka::es_kirk_array[pickaxe] = 0;
}

bool finish_due_take_outs() {
    bool any = false;
    for (int pickaxe = 1; pickaxe <= pickaxe_count; ++pickaxe) {
        // Checks that a take-out is running first, because a stamp of 0 would look long overdue.
        if (!is_taking_out(pickaxe) || time_left_ms(pickaxe) > 0) continue;
        finish_take_out(pickaxe);
        any = true;
    }
    return any;
}

}  // namespace insertion

/*
 * Runs at most one fusion per kind, with the kind's start_mutation stamp as the only record of it.
 * Starting takes the essences and sets the stamp; finishing credits the next kind and clears it.
 */
#include "Logic/planet/fusion.h"

#include "Logic/planet/L_essenc.h"
#include "shell/Main_state.h"

namespace fusion {

bool is_possible(int kind) {
    return kind < essence_kind_count;
}

bool has_enough(int kind) {
    return L_essenc::essenc_array[kind].count >= essences_needed;
}

bool is_running(int kind) {
    // The is_possible test also keeps finish from reaching past the highest kind.
    return is_possible(kind) && L_essenc::essenc_array[kind].start_mutation != 0;
}

double time_left_ms(int kind) {
    // Meaningful only while a fusion runs, since an idle kind has a stamp of 0.
    return L_essenc::essenc_array[kind].start_mutation + duration_ms - Main_state::now_date_time;
}

void start(int kind) {
    if (!is_possible(kind) || !has_enough(kind) || is_running(kind)) return;
    L_essenc::essenc_array[kind].count -= essences_needed;
    L_essenc::essenc_array[kind].start_mutation = Main_state::now_date_time;
}

void finish(int kind) {
    if (!is_running(kind)) return;
    L_essenc::essenc_array[kind + 1].open = 1;
    L_essenc::essenc_array[kind + 1].count += 1;
    L_essenc::essenc_array[kind].start_mutation = 0;
}

}  // namespace fusion

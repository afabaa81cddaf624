/*
 * Resets three saved values and leaves the rest, lifetime earnings among them, untouched.
 */
#include "shell/main_param.h"

#include "shell/Main_state.h"

void main_param::init() {
    total_many = 0;
    now_time = Main_state::now_date_time;
    my_kirka = 1;
}

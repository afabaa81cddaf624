/*
 * Collects pointers to the live fields in which the game keeps its growing amounts, grouped under
 * readable names. Raising them writes through these pointers straight into the game's state, with
 * no rule run in between.
 */
#include "support/top_of_range.h"

#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/L_prestige.h"
#include "Logic/L_scr_1.h"
#include "Logic/L_scr_2.h"
#include "Logic/planet/L_essenc.h"
#include "Logic/planet/L_planet.h"
#include "shell/main_param.h"

namespace {

// Skips element 0, so an array of 12 gives pointers to elements 1 to 11.
template <typename Array>
std::vector<double*> from_1(Array& array) {
    std::vector<double*> fields;
    for (std::size_t index = 1; index < array.size(); ++index) fields.push_back(&array[index]);
    return fields;
}

}  // namespace

// The list reflects the workers hired at the time of the call. Those hired later are not in it,
// and with nobody hired the two worker entries have no fields.
std::vector<KeptAmount> kept_amounts() {
    using Factory = Factory_logick;
    std::vector<double*> bags;
    std::vector<double*> worker_earnings;
    for (people_array_item& worker : L_scr_2::hired()) {
        const std::vector<double*> bag = from_1(worker.gem);
        bags.insert(bags.end(), bag.begin(), bag.end());
        worker_earnings.push_back(&worker.get_many);
    }
    std::vector<double*> essences;
    for (int kind = 1; kind <= essence_kind_count; ++kind)
        essences.push_back(&L_essenc::essenc_array[kind].count);

    return {
        {"money", {&main_param::total_many}},
        {"lifetime earnings", {&main_param::total_earned_many}},
        {"pearls", {&L_prestige::now_count_prestige2, &L_prestige::bonus_count_prestige}},
        {"pearls spent", {&L_prestige::spend_count_prestige}},
        {"hand-mined gems", from_1(L_scr_1::res)},
        {"workers' bags", bags},
        {"workers' earnings", worker_earnings},
        {"meteorites", {&L_planet::meteor}},
        {"essences", essences},
        {"factory income", from_1(Factory::count_of_total_earn_array)},
        {"factory items", from_1(Factory::count_of_total_make_items_array)},
    };
}

// Gathers the fields afresh, so hire workers first if their bags and earnings are to be raised
// too.
void raise_every_amount(double amount) {
    for (const KeptAmount& kept : kept_amounts()) {
        for (double* field : kept.fields) *field = amount;
    }
}

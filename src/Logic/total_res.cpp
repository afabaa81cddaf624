#include "Logic/total_res.h"

#include <algorithm>

#include "Logic/L_scr_1.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_4.h"
#include "platform/numbers.h"
#include "shell/main_param.h"

namespace {

double hand_stock(int kind) {
    return L_scr_1::res[kind] > 0 ? L_scr_1::res[kind] : 0;
}

}  // namespace

void total_res::calculate() {
    // Bag by bag, which reads memory in order and is several times faster than kind by kind.
    PerGemKind<double> in_bags{};
    for (const auto& worker : L_scr_2::hired()) {
        for (int kind = 1; kind <= gem_kind_count; ++kind) in_bags[kind] += worker.gem[kind];
    }
    // Counts are never negative, so a sum that overflowed stays infinite until it is brought back here.
    for (int kind = 1; kind <= gem_kind_count; ++kind)
        gem_array[kind] = platform::saturated(in_bags[kind] + hand_stock(kind));
}

void total_res::recount(int kind) {
    double in_bags = 0;
    for (const auto& worker : L_scr_2::hired()) in_bags += worker.gem[kind];
    gem_array[kind] = platform::saturated(in_bags + hand_stock(kind));
}

void total_res::get_gems_from_workers(double count, int kind) {
    const double price = L_scr_4::array_price_all_gem_now[kind];
    for (auto& worker : L_scr_2::hired()) {
        if (count <= 0) break;
        const double taken = std::min(worker.gem[kind], count);
        count -= taken;
        worker.gem[kind] -= taken;
        main_param::earn(taken * price);
        platform::add_saturated(worker.get_many, taken * price);
    }
}

#pragma once

#include <functional>

#include "Game/common/Drag_zone.h"
#include "Logic/dimensions.h"

class kir_spis_es_item;

/// The pick list's rows, one for each discovered kind of essence.
class kirka_spisok_essen_zone : public Drag_zone {
public:
    explicit kirka_spisok_essen_zone(std::function<void(int kind)> on_select)
        : Drag_zone(Axis::vertical, 435, 320), on_select_(std::move(on_select)) {}

    void repos() override;
    /// Lists the kinds discovered by now, with what each would do for the pickaxe.
    void reset(int pickaxe);

private:
    void add_items() override;

    std::function<void(int kind)> on_select_;
    Numbered<kir_spis_es_item*, essence_kind_count> es_array{};  ///< The rows, by kind.
    Label* no_ess_text = nullptr;                                ///< Says that there are no essences yet.
};

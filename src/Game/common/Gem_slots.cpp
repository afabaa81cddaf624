/*
 * Shows the gem kinds of a pickaxe as pictures with a text for each, either drop chances or
 * essence multipliers. The slots are built once, empty, and both show methods refill them through
 * fill(), where an empty text hides the slot.
 */
#include "Game/common/Gem_slots.h"

#include "Game/common/looks.h"
#include "Logic/Kirka.h"
#include "Logic/planet/L_essenc.h"
#include "Logic/show_res.h"
#include "shell/q.h"

void Gem_slots::InitScreen() {
    const Box& text_box = layout_.text_box;
    for (int slot = 1; slot <= slot_count; ++slot) {
        const At at = corner_of(slot);
        const double drop = slot % 2 == 0 ? layout_.stagger : 0;
        const Box box{at.x + text_box.x, at.y + text_box.y + drop, text_box.width, text_box.height};
        slots_[slot] = {&add_image("", at), &add_label("", box, layout_.text_style)};
        // A text that is not lowered gets no line, and its leader stays null.
        if (drop == 0) continue;
        const Box leader{box.x + box.width / 2, box.y - drop, 1, drop};
        slots_[slot].leader = &add_fill(leader, layout_.text_style.color, 0.4);
    }
}

// With six slots in two columns there are three rows. Slot 5 is then in column 1, row 1 when
// filled down, but in column 0, row 2 when filled across. The number of columns has to divide
// slot_count evenly.
At Gem_slots::corner_of(int slot) const {
    const int rows = slot_count / layout_.columns;
    const bool down = layout_.order == Order::down;
    const int column = down ? (slot - 1) / rows : (slot - 1) % layout_.columns;
    const int row = down ? (slot - 1) % rows : (slot - 1) / layout_.columns;
    return {column * layout_.step.x, row * layout_.step.y};
}

void Gem_slots::show_chances(int pickaxe, std::string_view unit) {
    for (int slot = 1; slot <= slot_count; ++slot) {
        const int kind = Kirka::kind_in_slot(pickaxe, slot);
        const double chance = Kirka::chance(pickaxe, kind);
        fill(slot, kind, chance > 0 ? q::plain(chance).append(unit) : "");
    }
}

void Gem_slots::show_multipliers(int pickaxe, int essence) {
    for (int slot = 1; slot <= slot_count; ++slot) {
        // The test for essence 0 comes first, so the table is not read for it. A multiplier of 1
        // counts as no rise.
        const int kind = Kirka::kind_in_slot(pickaxe, slot);
        const bool raised = essence > 0 && Kirka::chance(pickaxe, kind) > 0 &&
                            L_essenc::essenc_array[essence].bonus_array[slot] != 1;
        fill(slot, kind, raised ? "x" + q::fixed(L_essenc::strength(essence, slot), 0) : "");
    }
}

void Gem_slots::fill(int slot, int kind, std::string_view text) {
    Uni_image& picture = *slots_[slot].picture;
    slots_[slot].text->set_text(text);
    picture.set_visible(!text.empty());
    if (Shape* leader = slots_[slot].leader) leader->visible = !text.empty();
    // A hidden slot keeps its old picture; a new one is loaded only when there is something to
    // show.
    if (text.empty()) return;
    picture.new_preload_texture(show_res::is_revealed(kind) ? gem_picture(kind, "_30") : "vopros_30");
}

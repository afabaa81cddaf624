#pragma once

#include <array>

#include "Game/common/Drag_zone.h"

class people_sprite;

/// The list of hired workers. However long it is, twelve rows take turns to show the part in view.
class scr2_zone_move : public Drag_zone {
public:
    /// `on_refresh` runs after each layout pass that the player can see.
    explicit scr2_zone_move(Callback on_refresh);

    /// The offset that puts the last worker at the foot of the window; above 0 for a short list.
    static int end_pos();

    void repos() override;
    /// Refreshes the rows in view.
    void ef_fast();
    /// Redraws the progress bars in view.
    void show_progres_all_worker_dig();
    /// Animates the find of a worker, counted from 0, if their row is in view.
    void show_find(int worker, int kind, bool critical);

private:
    void add_items() override;
    static bool is_watched();

    Callback on_refresh_;
    std::array<people_sprite*, 12> peoples_array_sprite{};  ///< The rows.
};

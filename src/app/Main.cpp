/*
 * Ties the game to the stage. Entering the display runs init(), which fills the shared state,
 * loads the save, builds Game_main and registers for pointer and stage events. After that, deact
 * gates the work of each frame: deactivate() sets it, and activate() or a pointer release clears
 * it.
 */
#include "app/Main.h"

#include "Game/Game_main.h"
#include "Game/common/Drag_zone.h"
#include "Logic/Jevel_factory/Factory_logick.h"
#include "Logic/L_new_gem_idle.h"
#include "Logic/L_scr_2.h"
#include "Logic/L_scr_4.h"
#include "Logic/start_up.h"
#include "Uni_core/Assets.h"
#include "platform/host.h"
#include "shell/main_param.h"
#include "shell/q.h"
#include "shell/sound.h"
#include "texts/Translater.h"

using platform::host;
using platform::Orientation;

namespace {

constexpr int autosave_period_frames = 151;
/// Until the next frame update puts the usual volume back.
constexpr double music_volume_on_return = 0.5;

void set_music_volume(double volume) {
    Main::trans_mus.volume = volume;
    Main::set_music();
}

}  // namespace

void Main::added_to_display() {
    init(dynamic_cast<platform::Stage&>(*parent()));
}

void Main::init(platform::Stage& stage) {
    ads_mode = 1;
    wid = stage.screen.width;
    hei = stage.screen.height;
    Resize();
    q::init();
    bitmap_blocks::generate_all_bitmap_data();
    Translater::choose_language(host().language);

    init_state_holders();
    now_date_time = host().clock.wall_ms();
    main_param::init();
    // Decided before Game_main is constructed below, and left alone when a save was loaded.
    if (!saved_game_.load()) Game_main::show_help_first = main_param::have_file_save;

    game = &add<Game_main>();
    if (analytics_use == 1) host().analytics.start_session(main_param::analytics_id);
    stage.on(Pointer::up, [](Point) { up_mouse(); });
    stage.set_listener(*this);
}

void Main::onEnterFrame() {
    now_date_time = host().clock.wall_ms();
    // The time above is refreshed even while paused, but the rules and the autosave counter stand
    // still.
    if (deact == 1) return;
    L_scr_2::enter_frame();
    Factory_logick::ef();
    L_scr_4::enterframe();
    // The 151st active frame saves and sets the counter back to 0.
    if (++timer_save >= autosave_period_frames) {
        timer_save = 0;
        saved_game_.save();
    }
    game->onEnterFrame();
}

void Main::quit() {
    saved_game_.save();
}

void Main::activate() {
    deact = 0;
    now_date_time = host().clock.wall_ms();
    L_new_gem_idle::check();
    if (sound::mus_on == 1) set_music_volume(music_volume_on_return);
}

void Main::deactivate() {
    if (analytics_use == 1) host().analytics.end_session();
    deact = 1;
    Factory_logick::total_earn_in_this_tic = 0;
    set_music_volume(0);
}

// Because a release clears deact, StageRunner drops a held press before it deactivates the stage;
// the other order would leave the game running.
void Main::up_mouse() {
    deact = 0;
    Drag_zone::end_drags();
}

bool Main::onStageOrientationChange(Orientation target) {
    return target == Orientation::rotated_left || target == Orientation::rotated_right;
}

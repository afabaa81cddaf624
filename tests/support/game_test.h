#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "app/HeadlessGame.h"
#include "support/host_test.h"

/// The screen and the world that a game is launched in.
struct Launch {
    int width = 800;
    int height = 480;
    std::string language = "en";
    bool wants_consent = false;
};

/// Plays the whole game as a player does: by what is on the screen, with real pointer events.
///
/// A name given to `find`, `shows` and the like is a picture's name or a whole text. Where the screen has
/// several, `nth` counts from the back (0, 1, ...) or from the front (-1, -2, ...).
class GameTest : public testing::Test {
protected:
    /// Launches a game in this test's home. The menu is up.
    void launch(const Launch& how = {});
    /// Launches, and presses Play. `arrange`, if given, sets up the state that the launch finds saved.
    void start(const std::function<void()>& arrange = {}, const Launch& how = {});
    /// Quits, lets time pass, and launches again. The menu is up.
    void restart(double closed_ms = 0);
    void press_play() { tap("menu_button"); }

    void frames(int count) { game->run_frames(count); }
    void seconds(double count);
    /// Moves both clocks in one frame, as when the game stays open for long.
    void skip(double ms) { game->run_frames(1, ms); }
    /// Sends the game to the background and brings it back; one frame follows.
    void away(double ms);

    /// Each tap and drag is followed by one frame.
    void tap(std::string_view name, int nth = -1);
    void tap_at(Point at);
    void tap_tab(int number) { tap("down_button_" + std::to_string(number), 0); }
    void drag(Point from, double dx, double dy);
    /// A position of the 640-unit area, in screen pixels.
    static Point design_point(double x, double y);

    platform::Scene find_all(std::string_view name);
    /// Fails the test, listing the texts on the screen, when there is none.
    platform::SceneItem find(std::string_view name, int nth = -1);
    bool shows(std::string_view name) { return !find_all(name).empty(); }
    /// Every text on the screen, from back to front.
    std::vector<std::string> texts();
    /// The texts on the screen that show infinity or NaN, as the number texts or the library would write
    /// them.
    std::vector<std::string> broken_numbers();

    /// The names of the analytics events since the last call of this or of `take_events`.
    std::vector<std::string> take_analytics();
    platform::OutgoingEvents take_events() { return game->host.take_events(); }

    TemporaryHome home;
    std::unique_ptr<HeadlessGame> game;

private:
    void launch_at(double wall_ms);

    Launch how_;
};

struct TourSetting {
    Launch launch;
    bool late_game = false;
    /// A late game whose every amount stands at the top of the range.
    bool maxed_out = false;
};

/// Visits screens in every language, at both aspect ratios, in a new game, a late one and a maxed-out one.
/// Write `TEST_P(Tour, Name)`, begin with `start_tour`, and call `inspect` on every screen.
class Tour : public GameTest, public testing::WithParamInterface<TourSetting> {
protected:
    /// Like `start`; `arrange` adds to the new or the late game.
    void start_tour(const std::function<void()>& arrange = {});

    /// Fails on a text that is cut, runs into another or shows a broken number, and on a missing picture.
    /// When the environment
    /// variable GLIMMERDEEP_SHOTS names a folder, it also leaves a screenshot there.
    void inspect(const std::string& name);
};

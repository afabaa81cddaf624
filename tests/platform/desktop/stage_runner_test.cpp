/*
 * Checks what the runner lets through from window and pointer to the stage, by logging what
 * arrives there in order. The fixture is the stage's listener, and a case moves the test clock,
 * runs frames and then compares the log. Minimising, a sleep of the machine and an advert each
 * hold things back in their own way.
 */
#include "platform/desktop/stage_runner.h"

#include <gmock/gmock.h>

#include "support/host_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes all that reaches the stage.
class StageRunnerTest : public HostTest, private StageListener {
protected:
    StageRunnerTest() {
        stage.set_listener(*this);
        stage.on(Pointer::down, [this](Point) { note("down"); });
        stage.on(Pointer::move, [this](Point) { note("move"); });
        stage.on(Pointer::click, [this](Point) { note("click"); });
        // Built last, because the runner activates the stage at once and the listener has to be in
        // place to hear it. The optional makes that delay possible.
        runner.emplace(stage, adverts, host.clock);
    }

    void note(const char* what) { log_.emplace_back(what); }
    // Hands over the log and empties it, so a check sees just what came since the previous one.
    std::vector<std::string> heard() { return std::exchange(log_, {}); }

    void use_the_pointer() {
        runner->pointer_down({1, 1});
        runner->pointer_move({2, 2});
        runner->pointer_up({2, 2});
        runner->pointer_leave();
    }

    const DrawList& frame_after(double ms) {
        host.clock.advance(ms);
        // Sleep is looked for before the frame runs and after the clock has moved, since it shows
        // as a gap in time.
        runner->notice_sleep();
        return runner->run_frame();
    }

    Stage stage{800, 480};
    LocalAdverts adverts{host.clock, "Advert"};
    std::optional<StageRunner> runner;

private:
    void onEnterFrame() override {}
    void activate() override { note("activate"); }
    void deactivate() override { note("deactivate"); }
    void leave_mouse() override { note("leave"); }
    void stageResized() override {}
    bool onStageOrientationChange(Orientation /*target*/) override { return true; }

    std::vector<std::string> log_;
};

TEST_F(StageRunnerTest, MinimisingEndsAPressAndKeepsThePointerAway) {
    runner->set_active(true);
    runner->pointer_down({1, 1});
    runner->set_active(false);
    // The pointer leaves before the deactivation, so the press does not outlive the active state.
    EXPECT_THAT(heard(), ElementsAre("activate", "down", "leave", "deactivate"));

    use_the_pointer();
    // A long gap while minimised is not reported as a sleep; the return brings a single
    // activation.
    host.clock.advance(60'000);
    runner->notice_sleep();
    EXPECT_THAT(heard(), IsEmpty());

    host.clock.advance(60'000);
    runner->set_active(true);
    frame_after(16);
    use_the_pointer();
    EXPECT_THAT(heard(), ElementsAre("activate", "down", "move", "click", "leave"));
}

TEST_F(StageRunnerTest, ASleepIsADeactivationAndAnActivation) {
    // A gap of exactly 10 s is still no sleep, and two of them do not add up to one. One
    // millisecond more, below, is enough.
    frame_after(10'000);
    frame_after(10'000);
    EXPECT_THAT(heard(), ElementsAre("activate"));

    host.clock.wall += 10'001;
    frame_after(0);
    frame_after(16);
    EXPECT_THAT(heard(), ElementsAre("deactivate", "activate"));
}

TEST_F(StageRunnerTest, AnAdvertCoversTheGameForTwoSecondsAndThenGrants) {
    adverts.ask_whether_consent_is_needed([this] { note("consent"); }, [this] { note("no consent"); });
    // The answer about consent is not given inside the call but arrives with the next frame.
    EXPECT_THAT(heard(), ElementsAre("activate"));
    frame_after(16);
    EXPECT_THAT(heard(), ElementsAre("no consent"));

    adverts.show_rewarded({.granted = [this](std::string_view, int) { note("granted"); }}, "any");
    // At 1999 ms the advert still covers the whole screen and takes the pointer; the one
    // millisecond after it completes the two seconds.
    EXPECT_EQ(frame_after(1999).at(0).bounds, stage.screen);
    use_the_pointer();
    EXPECT_THAT(heard(), IsEmpty());

    EXPECT_THAT(frame_after(1), IsEmpty());
    frame_after(16);
    use_the_pointer();
    EXPECT_THAT(heard(), ElementsAre("granted", "down", "move", "click", "leave"));
}

}  // namespace
}  // namespace platform

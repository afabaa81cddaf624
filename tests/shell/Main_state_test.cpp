/*
 * Checks the shell's screen layout, adverts and sound against a scripted host. A test sets static
 * fields or the advert mode, calls the shell, and reads the outcome from other static fields or
 * from the events and playback the host recorded. Advert callbacks run only when deliver_callbacks
 * is called, so a test can look at the state before and after them.
 */
#include "shell/Main_state.h"

#include <gmock/gmock.h>

#include "shell/main_param.h"
#include "shell/sound.h"
#include "support/host_test.h"

namespace {

using testing::ElementsAre;
using Kind = platform::OutgoingEvent::Kind;
using Mode = platform::ScriptedAdverts::Mode;
using Shell = HostTest;

TEST_F(Shell, DesignSpaceFollowsTheScreen) {
    struct Case {
        int width, height, layout;
        double scale;
        int x800, x640;
    };
    // At 1024 by 768 the scale is 640 / 1024 = 0.625, and x800 is (1024 - 800 / 0.625) / 2 = -128.
    // Widths 1566 and 1567 at height 1000 lie on either side of the change of layout. Offsets lose
    // their fraction towards zero: (1567 - 800 / 0.48) / 2 = -49.8 gives -49.
    for (const Case& c : {Case{1024, 768, 640, 0.625, -128, 0}, Case{960, 640, 640, 0.75, -53, 53},
                          Case{1566, 1000, 640, 0.48, -50, 116}, Case{1567, 1000, 800, 0.48, -49, 116},
                          Case{1280, 800, 800, 0.6, -26, 106}, Case{800, 480, 800, 1, 0, 80},
                          Case{1920, 1080, 800, 4.0 / 9, 60, 240}, Case{2160, 1080, 800, 4.0 / 9, 180, 360},
                          Case{640, 900, 640, 1, -80, 0}}) {
        SCOPED_TRACE(c.width);
        Main_state::wid = c.width;
        Main_state::hei = c.height;
        Main_state::Resize();
        EXPECT_EQ(Main_state::vid_width, c.layout);
        EXPECT_DOUBLE_EQ(Main_state::scale, c.scale);
        EXPECT_EQ(Main_state::x800, c.x800);
        EXPECT_EQ(Main_state::x640, c.x640);
    }
}

TEST_F(Shell, RewardIsDueWhenAnAdvertStartsWhateverFollows) {
    struct Case {
        Mode mode;
        bool started;
        int notice_at_once, notice_later;
    };
    for (const Case& c :
         {Case{Mode::ready, true, 0, 0}, Case{Mode::none, false, 1, 1}, Case{Mode::declined, true, 0, 1}}) {
        main_param::no_ad = 0;
        host.adverts.mode = c.mode;
        EXPECT_EQ(Main_state::start_rewarded_advert(), c.started);
        // With no advert the notice is raised at once. A declined advert still counts as started,
        // and its notice comes with the callback.
        EXPECT_EQ(main_param::no_ad, c.notice_at_once);
        host.adverts.deliver_callbacks();
        EXPECT_EQ(main_param::no_ad, c.notice_later);
        EXPECT_THAT(names_of(host.take_events(), Kind::analytics), ElementsAre("load_old_neitrla_ad"));
    }
    // Three adverts were asked for but one completion is logged, since just the ready one ran to
    // its end.
    EXPECT_THAT(host.adverts.logged, ElementsAre("rewarded_ad_complete"));
}

TEST_F(Shell, InterstitialIsShownAndReported) {
    Main_state::show_adver(AdvertType::interstitial);
    EXPECT_THAT(names_of(host.events, Kind::advert), ElementsAre("interstitial"));
    EXPECT_THAT(names_of(host.events, Kind::analytics), ElementsAre("show_ad_i"));
}

TEST_F(Shell, SwitchedOffSoundsStillStartButSilently) {
    sound::on = sound::mus_on = 0;
    sound::apply_switches();
    // Hits 0 and 15 make no sound; 14 and 1 do, as the event list at the end shows.
    for (const int hit : {0, 14, 15, 1}) sound::kirka(hit);
    EXPECT_EQ(host.audio.last_playback.offset_ms, 150);
    EXPECT_EQ(host.audio.last_playback.volume, 0);
    EXPECT_EQ(host.audio.looping_volume, 0);

    sound::mus_on = 1;
    sound::apply_switches();
    EXPECT_EQ(host.audio.looping_volume, 0.2);
    // The music stands first and once: it was started while switched off, and switching it on
    // merely raised the volume.
    EXPECT_THAT(names_of(host.events, Kind::sound), ElementsAre("mus1_mp3", "_14_mp3", "_1_mp3"));
}

}  // namespace

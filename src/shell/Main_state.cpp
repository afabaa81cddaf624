/*
 * Fits the design space to the screen, starts adverts and music, and hands events and links to the
 * host's services. `Resize` works from `wid` and `hei`, so both must be set first. An advert call
 * reports through `show_rekl` and `main_param::no_ad`, which the reward callbacks write as well.
 */
#include "shell/Main_state.h"

#include <algorithm>

#include "platform/host.h"
#include "platform/numbers.h"
#include "shell/build_settings.h"
#include "shell/main_param.h"

using platform::host;

namespace {

constexpr double widest_narrow_ratio = 1.566;
constexpr std::string_view rewarded_placement = "HELPER";

void show_rewarded() {
    if (host().adverts.rewarded_ready(rewarded_placement)) {
        // Set before the call, so it stays 1 even if the service throws.
        Main_state::show_rekl = 1;
        host().adverts.show_rewarded(
            {Main_state::onRewardGranted, Main_state::onRewardDeclined, Main_state::onRewardUnavailable},
            rewarded_placement);
    } else {
        main_param::no_ad = 1;
    }
    host().analytics.log_event("load_old_neitrla_ad", {});
}

void show_interstitial() {
    Main_state::show_rekl = 1;
    host().adverts.show_interstitial();
    Main_state::log_event("show_ad_i");
}

}  // namespace

void Main_state::Resize() {
    const double width = wid;
    const double height = hei;
    if (width / height > widest_narrow_ratio) {
        vid_width = 800;
        // At 1920x1080 the ratio is about 1.78 and the scale 800 / 1800, so 800 units cover 1800
        // pixels and `x800` is 60.
        scale = 800 / (height * 5 / 3);
    } else {
        vid_width = 640;
        // At 1024x768 the scale is 480 / 768 = 0.625, which makes `x800` (1024 - 1280) / 2 = -128
        // and `x640` 0.
        scale = 480 / std::min(width / (4.0 / 3), height);
    }
    x800 = platform::to_int((width - 800 / scale) / 2);
    x640 = platform::to_int((width - 640 / scale) / 2);
}

void Main_state::show_adver(AdvertType type) {
    show_rekl = 0;
    try {
        if (type == AdvertType::rewarded) {
            show_rewarded();
        } else {
            show_interstitial();
        }
    } catch (...) {
        // A failing service must not take the game with it; the flags stay as far as they got.
    }
}

bool Main_state::start_rewarded_advert() {
    show_adver();
    return show_rekl == 1;
}

void Main_state::onRewardGranted(std::string_view /*rewardType*/, int /*rewardAmount*/) {
    show_rekl = 1;
    main_param::no_ad = 0;
    host().adverts.log_event("rewarded_ad_complete");
}

void Main_state::onRewardDeclined() {
    // `show_rekl` is left alone, so a declined advert still counts as started.
    main_param::no_ad = 1;
}

void Main_state::onRewardUnavailable() {
    main_param::no_ad = 1;
}

void Main_state::log_event(std::string_view name, const platform::EventParams& params) {
    if (analytics_use == 1) host().analytics.log_event(name, params);
}

void Main_state::open_link(std::string_view url) {
    host().links.open(url);
}

void Main_state::open_mail_to_maker() {
    open_link("mailto:" + std::string(build_settings::mail_address) + "?subject=TQO");
}

void Main_state::start_music() {
    // A second `play` would start the track again on another call, so later calls return here.
    if (one_key == 1) return;
    music_1 = host().audio.play(smallSound, trans_mus);
    one_key = 1;
}

void Main_state::set_music() {
    start_music();
    host().audio.set_volume(music_1, trans_mus.volume);
}

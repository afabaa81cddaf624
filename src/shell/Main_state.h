#pragma once

#include <string_view>

#include "platform/restartable.h"
#include "platform/services.h"

enum class AdvertType { rewarded, interstitial };

/// The part of the application shell that rules and screens reach: the game clock, the design space, the
/// advert call and the music. `Main` inherits it.
struct Main_state {
    /// The game clock: wall-clock milliseconds, refreshed every frame and on activation.
    static inline double now_date_time = 0;
    /// 1 while the game is in the background: no rule ticks, no autosave, no screen updates.
    static inline int deact = 0;

    static inline int wid = 0;          ///< Screen width in pixels.
    static inline int hei = 0;          ///< Screen height in pixels.
    static inline double scale = 1;     ///< Design units per pixel.
    static inline int x640 = 0;         ///< Pixel x of the centred area that is 640 units wide.
    static inline int x800 = 0;         ///< The same for 800 units; negative on narrow screens.
    static inline int vid_width = 640;  ///< 800 in the wide layout, else 640.

    /// Works out the design space from `wid` and `hei`.
    static void Resize();

    static inline int ads_mode = 0;       ///< Adverts are offered only while it is 1.
    static inline int analytics_use = 1;  ///< Analytics are sent only while it is 1.
    static inline int show_rekl = 0;      ///< 1 when the last advert call started an advert.

    /// Starts an advert. The outcome is in `show_rekl` and `main_param::no_ad`.
    static void show_adver(AdvertType type = AdvertType::rewarded);
    /// Asks for a rewarded advert. A reward is due as soon as one has started, which is what this tells.
    [[nodiscard]] static bool start_rewarded_advert();
    static void onRewardGranted(std::string_view rewardType, int rewardAmount);
    static void onRewardDeclined();
    static void onRewardUnavailable();

    static void log_event(std::string_view name, const platform::EventParams& params = {});
    static void open_link(std::string_view url);
    static void open_mail_to_maker();

    static constexpr std::string_view smallSound = "mus1_mp3";                      ///< The music track.
    static inline platform::Playback trans_mus{.volume = 0.4, .loops = 1'000'000};  ///< How it is played.
    static inline platform::Audio::Channel music_1 = platform::Audio::no_channel;   ///< Where it plays.
    static inline int one_key = 0;  ///< 1 once it has been started.

    static void start_music();
    /// Starts the music if need be and applies `trans_mus` to it.
    static void set_music();

private:
    static inline const platform::Restartable restartable{
        now_date_time, deact,    wid,           hei,       scale,     x640,    x800,
        vid_width,     ads_mode, analytics_use, show_rekl, trans_mus, music_1, one_key};
};

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using Callback = std::function<void()>;

/// The two clocks, both in whole milliseconds.
class Clock {
public:
    virtual ~Clock() = default;
    /// Since the epoch. The player can set it forward and back.
    virtual double wall_ms() const = 0;
    /// Since launch. Never goes back.
    virtual double since_start_ms() const = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    /// Uniform in [0, 1).
    virtual double next() = 0;
};

/// How a sound is played.
struct Playback {
    double volume = 1;
    int offset_ms = 0;
    int loops = 1;  ///< Times it is played in all.
};

/// Plays embedded sounds by name.
class Audio {
public:
    using Channel = int;
    static constexpr Channel no_channel = -1;

    virtual ~Audio() = default;
    /// Gives `no_channel` when the sound cannot be started.
    virtual Channel play(std::string_view name, const Playback& playback) = 0;
    /// Does nothing for `no_channel`. Cheap when the volume does not change.
    virtual void set_volume(Channel channel, double volume) = 0;
};

/// At most one of these is called for a rewarded advert.
struct RewardCallbacks {
    std::function<void(std::string_view type, int amount)> granted;
    Callback declined;
    Callback unavailable;
};

/// The advertising service. Its callbacks come later, between frames.
class Adverts {
public:
    virtual ~Adverts() = default;
    virtual bool rewarded_ready(std::string_view placement) = 0;
    virtual void show_rewarded(RewardCallbacks callbacks, std::string_view placement) = 0;
    virtual void show_interstitial() = 0;
    virtual void log_event(std::string_view name) = 0;
    virtual void ask_whether_consent_is_needed(Callback needed, Callback not_needed) = 0;
    virtual void record_consent() = 0;
};

using EventParams = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void start_session(std::string_view application_key) = 0;
    virtual void end_session() = 0;
    virtual void log_event(std::string_view name, const EventParams& params) = 0;
};

/// Opens web and mail links outside the game.
class Links {
public:
    virtual ~Links() = default;
    virtual void open(std::string_view url) = 0;
};

}  // namespace platform

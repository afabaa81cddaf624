#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "platform/host.h"
#include "platform/seeded_random.h"

namespace platform {

/// Something that left the game.
struct OutgoingEvent {
    enum class Kind { analytics, link, advert, sound };

    Kind kind;
    std::string name;  ///< The event's or sound's name, the URL, or "rewarded" or "interstitial".
    EventParams params;
    double volume = 0;
};

using OutgoingEvents = std::vector<OutgoingEvent>;

/// A clock that moves only when told to.
struct ManualClock : Clock {
    double wall = 0;
    double since_start = 0;

    double wall_ms() const override { return wall; }
    double since_start_ms() const override { return since_start; }

    void advance(double ms) {
        wall += ms;
        since_start += ms;
    }
};

/// Gives the queued draws first, then the fixed one when there is one, else seeded ones.
struct ScriptedRandom : SeededRandom {
    using SeededRandom::SeededRandom;

    std::deque<double> queued;
    std::optional<double> fixed;

    double next() override;
};

/// Notes every sound and plays none.
class RecordedAudio : public Audio {
public:
    explicit RecordedAudio(OutgoingEvents& events) : events_(events) {}

    Channel play(std::string_view name, const Playback& playback) override;
    void set_volume(Channel channel, double volume) override;

    Playback last_playback;
    double looping_volume = 0;  ///< The present volume of the sound that loops.

private:
    OutgoingEvents& events_;
};

/// An advertising service that does as it is told and shows nothing.
class ScriptedAdverts : public Adverts {
public:
    enum class Mode { ready, none, declined };

    explicit ScriptedAdverts(OutgoingEvents& events) : events_(events) {}

    bool rewarded_ready(std::string_view /*placement*/) override { return mode != Mode::none; }
    void show_rewarded(RewardCallbacks callbacks, std::string_view placement) override;
    void show_interstitial() override;
    void log_event(std::string_view name) override { logged.emplace_back(name); }
    void ask_whether_consent_is_needed(Callback needed, Callback not_needed) override;
    void record_consent() override { consent_recorded = true; }

    /// Calls the callbacks that have come due.
    void deliver_callbacks();

    Mode mode = Mode::ready;
    bool wants_consent = false;
    bool consent_recorded = false;
    std::vector<std::string> logged;

private:
    OutgoingEvents& events_;
    std::vector<Callback> pending_;
};

/// Notes every analytics event and link.
class RecordedOutlets : public Analytics, public Links {
public:
    explicit RecordedOutlets(OutgoingEvents& events) : events_(events) {}

    void start_session(std::string_view /*application_key*/) override { session_open = true; }
    void end_session() override { session_open = false; }
    void log_event(std::string_view name, const EventParams& params) override;
    void open(std::string_view url) override;

    bool session_open = false;

private:
    OutgoingEvents& events_;
};

/// How a scripted host starts.
struct ScriptedSetup {
    std::filesystem::path home;
    std::string language = "en";
    double wall_ms = 1'700'000'000'000;
    std::uint64_t seed = 1;
    bool wants_consent = false;
};

/// A host with no window, no audio device and a clock of its own. It is the current host while it lives.
class ScriptedHost {
public:
    explicit ScriptedHost(const ScriptedSetup& setup);

    /// What left the game since the last call, in order.
    OutgoingEvents take_events() { return std::exchange(events, {}); }

    OutgoingEvents events;
    ManualClock clock;
    ScriptedRandom random;
    RecordedAudio audio{events};
    ScriptedAdverts adverts{events};
    RecordedOutlets outlets{events};

private:
    HostScope scope_;
};

}  // namespace platform

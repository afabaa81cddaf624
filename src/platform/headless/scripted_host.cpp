/*
 * Stands in for the services of a host: what the game sends out is noted in one shared event list,
 * and answers to advert and consent requests wait until `deliver_callbacks` is called.
 */
#include "platform/headless/scripted_host.h"

namespace platform {
namespace {

using Kind = OutgoingEvent::Kind;

constexpr Audio::Channel looping_channel = 0;
constexpr Audio::Channel one_shot_channel = 1;

}  // namespace

double ScriptedRandom::next() {
    // Queued and fixed draws leave the seeded sequence where it was.
    if (queued.empty()) return fixed ? *fixed : SeededRandom::next();
    const double draw = queued.front();
    queued.pop_front();
    return draw;
}

Audio::Channel RecordedAudio::play(std::string_view name, const Playback& playback) {
    events_.push_back({.kind = Kind::sound, .name = std::string(name), .volume = playback.volume});
    last_playback = playback;
    const Channel channel = playback.loops > 1 ? looping_channel : one_shot_channel;
    // Changes `looping_volume` only for a looping sound; a single one leaves it alone.
    set_volume(channel, playback.volume);
    return channel;
}

void RecordedAudio::set_volume(Channel channel, double volume) {
    if (channel == looping_channel) looping_volume = volume;
}

void ScriptedAdverts::show_rewarded(RewardCallbacks callbacks, std::string_view /*placement*/) {
    events_.push_back({Kind::advert, "rewarded"});
    if (mode == Mode::declined) {
        // The outcome is chosen now, so changing `mode` before delivery does not alter it.
        pending_.push_back(std::move(callbacks.declined));
    } else {
        pending_.emplace_back([granted = std::move(callbacks.granted)] { granted("reward", 1); });
    }
}

void ScriptedAdverts::show_interstitial() {
    events_.push_back({Kind::advert, "interstitial"});
}

void ScriptedAdverts::ask_whether_consent_is_needed(Callback needed, Callback not_needed) {
    pending_.push_back(wants_consent ? std::move(needed) : std::move(not_needed));
}

void ScriptedAdverts::deliver_callbacks() {
    // The list is emptied before the first call, so a callback may ask for something new; that
    // answer waits for the next delivery.
    for (const Callback& callback : std::exchange(pending_, {})) callback();
}

void RecordedOutlets::log_event(std::string_view name, const EventParams& params) {
    events_.push_back({Kind::analytics, std::string(name), params});
}

void RecordedOutlets::open(std::string_view url) {
    events_.push_back({Kind::link, std::string(url)});
}

// `scope_` is declared last, so the services exist before it is made and outlive it.
ScriptedHost::ScriptedHost(const ScriptedSetup& setup)
    : random(setup.seed),
      scope_(
          {clock, random, audio, adverts, outlets, outlets, setup.language, SaveFolders::under(setup.home)}) {
    clock.wall = setup.wall_ms;
    adverts.wants_consent = setup.wants_consent;
}

}  // namespace platform

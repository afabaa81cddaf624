/*
 * Plays sounds through SDL_mixer, on a device that is opened in the background. `update` starts
 * the opening and later collects the finished `Device`; from then on `play` and `set_volume` reach
 * the mixer. The wanted loop is remembered in `loop_` whether or not there is a device, so that it
 * can start as soon as one is there. One-shot sounds go to the mixer's numbered channels, and the
 * loop to its separate music stream.
 */
#include "platform/sdl/mixer_audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>

#include "platform/numbers.h"
#include "platform/sdl/handles.h"

namespace platform {
namespace {

constexpr int sample_rate = 44100;
constexpr int stereo = 2;
constexpr int bytes_per_frame = stereo * sizeof(std::int16_t);
constexpr int frames_per_buffer = 1024;
constexpr int one_shot_channels = 32;
// One past the mixer's own channels, 0 to 31, so that it cannot be mistaken for one of them.
constexpr Audio::Channel loop_channel = one_shot_channels;

SDL_RWops* stream_of_sound(std::string_view name) {
    return sdl::stream_of(embedded_file("sounds/" + std::string(name) + ".mp3"));
}

// The mixer counts up to 128, so 0.3 gives 38.4, which rounds to 38.
int mixer_volume(double volume) {
    return round_to_int(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

/// With no sound card only a sound server can help, and asking ALSA would fill the terminal with errors.
void choose_audio_driver() {
    // Takes the error instead of an exception; the hint has to be set before the audio subsystem
    // starts.
    std::error_code ignored;
    if (!std::filesystem::exists("/dev/snd", ignored))
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
}

}  // namespace

/// The open audio device and the sounds that are loaded for it.
class MixerAudio::Device {
public:
    /// Null when there is none.
    static std::unique_ptr<Device> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
            Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, stereo, frames_per_buffer, nullptr, 0) == 0) {
            Mix_AllocateChannels(one_shot_channels);
            return std::make_unique<Device>();
        }
        std::cerr << "No audio device: playing without sound.\n";
        return nullptr;
    }

    ~Device() {
        // The mixer's objects have to be freed before the mixer closes.
        stream_.reset();
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void stream(const Loop& loop) {
        // When loading fails, the former loop is freed all the same and nothing streams.
        stream_.reset(Mix_LoadMUSType_RW(stream_of_sound(loop.name), MUS_MP3, SDL_TRUE));
        if (!stream_) return;
        Mix_VolumeMusic(mixer_volume(loop.playback.volume));
        Mix_FadeInMusicPos(stream_.get(), loop.playback.loops, 0, loop.playback.offset_ms / 1000.0);
    }

    Channel play_once(std::string_view name, const Playback& playback) {
        Chunk& chunk = chunks_[{std::string(name), playback.offset_ms}];
        // A failed decoding leaves a null entry, so the next play tries again.
        if (!chunk) chunk = decode(name, playback.offset_ms);
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk || channel < 0) return no_channel;
        Mix_Volume(channel, mixer_volume(playback.volume));
        // The last argument counts repeats, so 0 plays the sound once.
        return Mix_PlayChannel(channel, chunk.get(), 0);
    }

private:
    using Chunk = sdl::Handle<Mix_Chunk, Mix_FreeChunk>;

    /// The sound from `offset_ms` on; null when nothing of it is left.
    static Chunk decode(std::string_view name, int offset_ms) {
        Chunk chunk(Mix_LoadWAV_RW(stream_of_sound(name), SDL_TRUE));
        // 500 ms is 22050 frames, or 88200 bytes. Dividing before the last multiplication keeps
        // the cut on a whole frame, and 64 bits are needed because 50 s times the rate already
        // passes the largest int.
        const std::int64_t skipped =
            std::int64_t{std::max(offset_ms, 0)} * sample_rate / 1000 * bytes_per_frame;
        if (!chunk || skipped >= chunk->alen) return nullptr;
        // The samples move instead of the pointer, because the mixer frees the buffer by its
        // start.
        std::shift_left(chunk->abuf, chunk->abuf + chunk->alen, skipped);
        chunk->alen -= skipped;
        return chunk;
    }

    sdl::Handle<Mix_Music, Mix_FreeMusic> stream_;
    std::map<std::pair<std::string, int>, Chunk> chunks_;  ///< By name and offset.
};

MixerAudio::MixerAudio() = default;
MixerAudio::~MixerAudio() = default;

void MixerAudio::update() {
    if (!std::exchange(has_begun_opening_, true)) {
        choose_audio_driver();
        opening_ = std::async(std::launch::async, Device::open);
    }
    // `get` leaves the future invalid, so later calls end here. The zero wait only asks, and never
    // holds up a frame.
    if (!opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    device_ = opening_.get();
    if (device_ && loop_) device_->stream(*loop_);
}

Audio::Channel MixerAudio::play(std::string_view name, const Playback& playback) {
    if (playback.loops <= 1) return device_ ? device_->play_once(name, playback) : no_channel;
    loop_ = {std::string(name), playback};
    if (device_) device_->stream(*loop_);
    return loop_channel;
}

void MixerAudio::set_volume(Channel channel, double volume) {
    if (channel == loop_channel) {
        // The new volume is stored even without a device, so that a loop that starts later has it.
        const bool has_changed = loop_ && std::exchange(loop_->playback.volume, volume) != volume;
        if (has_changed && device_) Mix_VolumeMusic(mixer_volume(volume));
    } else if (channel != no_channel && device_) {
        Mix_Volume(channel, mixer_volume(volume));
    }
}

}  // namespace platform

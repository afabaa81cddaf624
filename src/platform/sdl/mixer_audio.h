#pragma once

#include <future>
#include <memory>
#include <optional>

#include "platform/services.h"

namespace platform {

/// Plays the embedded sounds on the audio device, or nothing when there is none. A sound that loops is
/// streamed, one at a time; the others are decoded when first played, and kept.
class MixerAudio : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    Channel play(std::string_view name, const Playback& playback) override;
    void set_volume(Channel channel, double volume) override;

    /// Call it between frames. The first call begins to open the device, which can take long and so happens
    /// on another thread. Until it is open the looping sound waits and the others are dropped.
    void update();

private:
    class Device;

    struct Loop {
        std::string name;
        Playback playback;
    };

    std::future<std::unique_ptr<Device>> opening_;
    bool has_begun_opening_ = false;
    std::unique_ptr<Device> device_;
    std::optional<Loop> loop_;
};

}  // namespace platform

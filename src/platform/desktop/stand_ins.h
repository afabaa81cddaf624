#pragma once

#include <optional>

#include "platform/graphics/draw_list.h"
#include "platform/services.h"

// Local stand-ins for the two outside services. Neither opens a network connection.
namespace platform {

/// Sends and stores nothing.
class NoAnalytics : public Analytics {
public:
    void start_session(std::string_view /*application_key*/) override {}
    void end_session() override {}
    void log_event(std::string_view /*name*/, const EventParams& /*params*/) override {}
};

/// Always has an advert, so that every reward can be had: a plain card that covers the screen for a moment.
class LocalAdverts : public Adverts {
public:
    static constexpr double card_ms = 2000;

    LocalAdverts(const Clock& clock, std::string caption) : clock_(clock), caption_(std::move(caption)) {}

    bool rewarded_ready(std::string_view /*placement*/) override { return true; }
    void show_rewarded(RewardCallbacks callbacks, std::string_view placement) override;
    void show_interstitial() override { shown_at_ms_ = clock_.since_start_ms(); }
    void log_event(std::string_view /*name*/) override {}
    void ask_whether_consent_is_needed(Callback needed, Callback not_needed) override;
    void record_consent() override {}

    /// Takes the card down when its time is up, and calls the callbacks that have come due.
    void update();

    bool is_showing() const { return shown_at_ms_.has_value(); }
    /// The card as it looks now. Valid until the next call.
    const DrawList& card(const PixelRect& screen);

private:
    double progress() const;

    const Clock& clock_;
    std::string caption_;
    std::optional<double> shown_at_ms_;
    std::vector<Callback> pending_;
    std::shared_ptr<const TextLayout> caption_layout_;
    DrawList card_;
};

}  // namespace platform

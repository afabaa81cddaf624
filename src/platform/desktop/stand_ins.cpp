/*
 * Plays the part of the advertising service with a timed card. Showing a card notes the start
 * time, and callbacks wait in pending_. StageRunner calls update() before each stage frame; once
 * the time is up, it removes the card and runs the callbacks. Until then card() supplies the
 * picture shown instead of the stage.
 */
#include "platform/desktop/stand_ins.h"

namespace platform {
namespace {

constexpr Rgb card_color = 0x2B1C10;
constexpr Rgb caption_color = 0xEDD49A;
constexpr Rgb track_color = 0x5A3A1E;
constexpr Rgb bar_color = 0xF7BD26;

DrawItem filled(const Rect& area, Rgb color) {
    return {.area = area, .bounds = snapped(area), .color = color};
}

}  // namespace

void LocalAdverts::show_rewarded(RewardCallbacks callbacks, std::string_view /*placement*/) {
    show_interstitial();
    pending_.emplace_back([granted = std::move(callbacks.granted)] { granted("reward", 1); });
}

void LocalAdverts::ask_whether_consent_is_needed(Callback /*needed*/, Callback not_needed) {
    // With no card up, progress() is 1, so the answer comes at the next update() and not inside
    // this call.
    pending_.push_back(std::move(not_needed));
}

double LocalAdverts::progress() const {
    // 500 ms into a 2000 ms card gives 0.25.
    return shown_at_ms_ ? std::min((clock_.since_start_ms() - *shown_at_ms_) / card_ms, 1.0) : 1;
}

void LocalAdverts::update() {
    if (progress() < 1) return;
    shown_at_ms_.reset();
    // Both the time and the queue are cleared before the calls, so a callback can show another
    // advert and queue its own callbacks for a later update().
    for (const Callback& callback : std::exchange(pending_, {})) callback();
}

const DrawList& LocalAdverts::card(const PixelRect& screen) {
    const Rect whole = to_rect(screen);
    // On a 1280x768 screen this is 48, which makes the track 384 wide and 12 high, starting at x
    // 448.
    const double line = std::min(whole.width, whole.height) / 16;
    if (!caption_layout_) {
        caption_layout_ = std::make_shared<TextLayout>(
            caption_, TextFormat{.size = line, .color = caption_color}, whole.width, 2 * line);
    }
    const Rect ink = to_rect(caption_layout_->ink_area());
    const Matrix above_middle{.ty = whole.height / 2 - 1.5 * line};
    const Rect track{whole.width / 2 - 4 * line, whole.height / 2 + line / 2, 8 * line, line / 4};

    card_ = {filled(whole, card_color),
             {.area = ink,
              .matrix = above_middle,
              .bounds = snapped(above_middle.apply_to_rect(ink)),
              .text = caption_layout_},
             filled(track, track_color),
             filled({track.x, track.y, track.width * progress(), track.height}, bar_color)};
    std::erase_if(card_, [](const DrawItem& item) { return item.bounds.empty(); });
    return card_;
}

}  // namespace platform

/*
 * Moves numeric properties towards end values over time, through one list shared by the whole
 * program. Each entry pairs an untyped target pointer with a Property that can read and write it.
 * An entry is queued with its end value, gets its start value when its delay is over, and is
 * written on each advance until its time is up.
 */
#include "platform/display/tweens.h"

#include <cmath>
#include <vector>

#include "platform/chance_and_time.h"
#include "platform/numbers.h"

namespace platform {
namespace {

/// How one kind of property is read and written. Tweens of the same property share one of these.
struct Property {
    // The casts back from void are unchecked: the pointer must have been a DisplayObject pointer,
    // or an int pointer for int_property.
    double (*get)(const void* target);
    void (*set)(void* target, double value);
};

template <auto getter>
double read(const void* target) {
    return std::invoke(getter, *static_cast<const DisplayObject*>(target));
}

template <auto field>
void assign(void* target, double value) {
    static_cast<DisplayObject*>(target)->*field = value;
}

template <auto setter>
void call(void* target, double value) {
    (static_cast<DisplayObject*>(target)->*setter)(value);
}

constexpr Property x_property{read<&DisplayObject::x>, assign<&DisplayObject::x>};
constexpr Property y_property{read<&DisplayObject::y>, assign<&DisplayObject::y>};
constexpr Property alpha_property{read<&DisplayObject::alpha>, assign<&DisplayObject::alpha>};
// Width and height go through setters, while x, y and alpha are written straight to the field.
// start() compares the addresses of these constants to tell whether two tweens drive the same
// property.
constexpr Property width_property{read<&DisplayObject::width>, call<&DisplayObject::set_width>};
constexpr Property height_property{read<&DisplayObject::height>, call<&DisplayObject::set_height>};
constexpr Property int_property{
    [](const void* target) -> double { return *static_cast<const int*>(target); },
    [](void* target, double value) { *static_cast<int*>(target) = to_int(value); }};

struct Tween {
    void* target;
    const Property* property;
    double start_ms;
    double duration_ms;
    double to;
    std::optional<double> from;  ///< Known once it has started.
    bool over = false;
};

std::vector<Tween> tweens;

void start(Tween& tween) {
    for (Tween& other : tweens) {
        // Only tweens that have started are ended; those still in their delay keep their turn. The
        // new tween has no start value yet, so it cannot end itself. It marks and does not erase,
        // because advance_animations() calls it while looping over the list.
        if (other.from && other.target == tween.target && other.property == tween.property) other.over = true;
    }
    tween.from = tween.property->get(tween.target);
}

void add(void* target, const Property& property, double seconds, std::optional<double> to, double delay) {
    if (!to) return;
    tweens.push_back({target, &property, since_start_ms() + delay * 1000, seconds * 1000, *to});
    // Without a delay the start value is read now and not on the next frame, so later changes to
    // the property do not shift it.
    if (delay <= 0) start(tweens.back());
}

void stop(const void* target) {
    std::erase_if(tweens, [&](const Tween& tween) { return tween.target == target; });
}

double ease_out(double progress) {
    // Fast at first, then slowing: halfway in time gives 0.5 * 1.5 = 0.75, so a move from 0 to 100
    // is already at 75.
    return progress * (2 - progress);
}

}  // namespace

void animate(DisplayObject& object, double seconds, const TweenTo& to) {
    add(&object, x_property, seconds, to.x, to.delay);
    add(&object, y_property, seconds, to.y, to.delay);
    add(&object, width_property, seconds, to.width, to.delay);
    add(&object, height_property, seconds, to.height, to.delay);
    add(&object, alpha_property, seconds, to.alpha, to.delay);
}

void animate(int& field, double seconds, int to) {
    add(&field, int_property, seconds, to, 0);
}

void stop_animations(const DisplayObject& object) {
    stop(&object);
}

void stop_animations(const int& field) {
    stop(&field);
}

bool is_animated(const DisplayObject& object) {
    // Tweens still waiting for their delay count too.
    return std::ranges::any_of(tweens, [&](const Tween& tween) { return tween.target == &object; });
}

void advance_animations() {
    const double now = since_start_ms();
    for (Tween& tween : tweens) {
        const double elapsed = now - tween.start_ms;
        if (tween.over || elapsed < 0) continue;
        if (!tween.from) start(tween);
        // Tested before the division below, so a duration of 0 goes straight to the end value and
        // never divides by zero.
        tween.over = elapsed >= tween.duration_ms;
        const double share = tween.over ? 1 : ease_out(elapsed / tween.duration_ms);
        tween.property->set(tween.target, std::lerp(tween.from.value_or(tween.to), tween.to, share));
    }
    std::erase_if(tweens, [](const Tween& tween) { return tween.over; });
}

void stop_all_animations() {
    tweens.clear();
}

}  // namespace platform

#pragma once

#include <optional>

#include "platform/display/display_object.h"

// Animations. Each runs on the clock since launch, eases out, and ends on its exact value. When one starts
// (after its delay) it reads its start value and takes its property over from any other that drives it.
// What is animated must live as long as the stage.
namespace platform {

/// The properties to animate and their end values, in pixels.
struct TweenTo {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> alpha;
    double delay = 0;  ///< Seconds.
};

void animate(DisplayObject& object, double seconds, const TweenTo& to);

/// Animates a plain field; fractions on the way are dropped.
void animate(int& field, double seconds, int to);

/// Leaves the properties where they are. Animations still in their delay are stopped too.
void stop_animations(const DisplayObject& object);
void stop_animations(const int& field);

bool is_animated(const DisplayObject& object);

/// For the stage: moves every animation to the present moment.
void advance_animations();
void stop_all_animations();

}  // namespace platform

#pragma once

#include <string>

#include "driver/Ride.h"

/// Rides in words, for the level that is loaded.
namespace ridgerun::report {

/// "x 212, y 3.5 (<kicker> on line 14)"
std::string placeOf(Vec2 position);

/// "finished in 24.3 s", or how and where it ended, with the line of the level's file.
std::string outcome(const Ride& ride);

/// The level word by word, with the ride's time and speed at the end of each, and then its flights.
std::string layout(const Ride& ride);

}  // namespace ridgerun::report

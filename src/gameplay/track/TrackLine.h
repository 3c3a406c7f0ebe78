#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace ridgerun {

/// A place on the riding surface.
struct TrackPoint {
    Vec2 position{};
    float heading = 0;   ///< Degrees: 0 runs to the right, 90 straight up.
    float distance = 0;  ///< Along the line from its first point.

    Vec2 forward() const;
    Vec2 up() const;
    /// The point `height` above the surface and `z` behind the riding line.
    Vec3 beside(float z, float height) const { return {position + up() * height, z}; }
    /// Takes the origin here and +x along the track.
    Mat4 frame() const;
};

/// An unbroken line in the x-y plane that grows at its end. Curves are kept as chords that are short
/// enough for a wheel to roll over smoothly.
class TrackLine {
public:
    explicit TrackLine(Vec2 start = {}, float heading = 0) : corners{{start, heading}} {}

    const std::vector<TrackPoint>& points() const { return corners; }
    const TrackPoint& end() const { return corners.back(); }
    float length() const { return end().distance; }
    /// Before the first point and after the last the line runs straight on.
    TrackPoint at(float distance) const;

    void lineTo(Vec2 position, float heading);
    void straight(float length);
    /// Bends until it runs at `heading`, which may be any number of turns away.
    void arc(float heading, float radius);
    /// One smooth curve that arrives `step` further on at `heading`. Both ends must head to the right.
    void curve(Vec2 step, float heading);

private:
    std::vector<TrackPoint> corners;
};

}  // namespace ridgerun

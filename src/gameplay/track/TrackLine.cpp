/*
 * Grows a line as a list of points and finds places along it. Straights, arcs and curves all add
 * their points through lineTo, which measures each chord and drops those of negligible length. The
 * distances therefore rise from point to point, and at() relies on that both to search and to
 * divide.
 */
#include "gameplay/track/TrackLine.h"

#include <algorithm>
#include <cmath>

namespace ridgerun {
namespace {

constexpr float maxChordTurn = 4;  // Degrees.
constexpr float maxChordLength = 2;
constexpr float minChordLength = 0.25f;
constexpr float negligibleLength = 0.001f;

/// How many chords a curve of that length needs if it turns by `turn` degrees in all.
int chordsFor(float length, float turn) {
    // A quarter turn of radius 10 is 15.7 long and wants 22.5 chords for its turn against 7.9 for
    // its length, so it gets 23. At radius 1 the shortest chord sets the limit, 6.3, and it gets
    // 7.
    const float wanted = std::max(std::abs(turn) / maxChordTurn, length / maxChordLength);
    return std::max(1, static_cast<int>(std::ceil(std::min(wanted, length / minChordLength))));
}

float slopeOf(float heading) { return std::tan(glm::radians(heading)); }

}  // namespace

Vec2 TrackPoint::forward() const { return unitAt(heading); }

Vec2 TrackPoint::up() const {
    const Vec2 ahead = forward();
    return {-ahead.y, ahead.x};
}

Mat4 TrackPoint::frame() const { return compose({position, 0}, turnAbout(zAxis, heading), Vec3{1}); }

TrackPoint TrackLine::at(float distance) const {
    const auto next = std::partition_point(
        corners.begin(), corners.end(), [&](const TrackPoint& point) { return point.distance < distance; });
    // The nearest end point carries the line on along its own heading. Past this block there is a
    // point on either side, and their distances differ.
    if (next == corners.begin() || next == corners.end()) {
        const TrackPoint& last = next == corners.end() ? end() : *next;
        return {last.position + last.forward() * (distance - last.distance), last.heading, distance};
    }
    const TrackPoint& before = *std::prev(next);
    const float part = (distance - before.distance) / (next->distance - before.distance);
    return {blend(before.position, next->position, part), blend(before.heading, next->heading, part),
            distance};
}

void TrackLine::lineTo(Vec2 position, float heading) {
    const float step = glm::distance(end().position, position);
    if (step > negligibleLength) corners.push_back({position, heading, length() + step});
}

void TrackLine::straight(float length) { lineTo(end().position + end().forward() * length, end().heading); }

void TrackLine::arc(float heading, float radius) {
    const TrackPoint start = end();
    const float turn = heading - start.heading;
    // The sign puts the centre above the track for a left turn and below it for a right turn. From
    // the origin at heading 0, an arc to -90 with radius 10 has its centre at (0, -10) and ends at
    // (10, -10).
    const float towardsCentre = std::copysign(radius, turn);
    const Vec2 centre = start.position + start.up() * towardsCentre;
    const int chords = chordsFor(glm::radians(std::abs(turn)) * radius, turn);
    for (int i = 1; i <= chords; ++i) {
        const TrackPoint point{.heading =
                                   start.heading + turn * static_cast<float>(i) / static_cast<float>(chords)};
        lineTo(centre - point.up() * towardsCentre, point.heading);
    }
}

void TrackLine::curve(Vec2 step, float heading) {
    // A cubic in t, which runs from 0 to 1 as x does.
    const TrackPoint start = end();
    const float linear = slopeOf(start.heading) * step.x;
    const float arrival = slopeOf(heading) * step.x;
    // These make the cubic end at step.y with the slope asked for. A level step of (10, 2) gives 6
    // and -4, and so a height of 1 halfway.
    const float square = 3 * step.y - 2 * linear - arrival;
    const float cube = linear + arrival - 2 * step.y;

    // The second derivative is linear in t, so it is largest at one of the ends. Dividing by
    // step.x, which must be above 0, gives a bound on the turn in radians.
    const float sharpestBend = std::max(std::abs(2 * square), std::abs(2 * square + 6 * cube)) / step.x;
    const int chords = chordsFor(glm::length(step), glm::degrees(sharpestBend));
    for (int i = 1; i < chords; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(chords);
        const Vec2 offset{step.x * t, ((cube * t + square) * t + linear) * t};
        const float climb = (3 * cube * t + 2 * square) * t + linear;
        lineTo(start.position + offset, glm::degrees(std::atan2(climb, step.x)));
    }
    // The end is laid from the arguments themselves, so rounding in the cubic can't shift it.
    lineTo(start.position + step, heading);
}

}  // namespace ridgerun

/*
 * Turns a ride into text by matching its moments against the milestones of the level's track. The
 * milestones are read from the scene at each call, so a report has to be made while the level that
 * was ridden is still loaded. placeOf() names the word at a position, outcome() uses it for a ride
 * that did not finish, and layout() lists the words and then the flights.
 */
#include "ridesearch/Report.h"

#include <algorithm>

#include "gameplay/track/Track.h"
#include "platform/scene/Scene.h"

namespace ridgerun::report {
namespace {

constexpr int shortestFlight = 2;  // Moves.

/// Those of the wordiest track, which is the level's own.
std::vector<TrackPlan::Milestone> milestones() {
    std::vector<TrackPlan::Milestone> most;
    for (const auto& track : scene::allComponents<Track>()) {
        // On a tie the first track found stays. Without milestones the list is empty, and the
        // callers then print no words.
        if (track->plan().milestones.size() > most.size()) most = track->plan().milestones;
    }
    return most;
}

std::string flights(const Ride& ride) {
    std::string text;
    const auto moments = ride.moments();
    for (auto from = moments.begin();
         (from = std::ranges::find(from, moments.end(), true, &Moment::airborne)) != moments.end();) {
        // A ride may end in the air; `to` is then the end of the moments, and the flight runs to
        // the last of them.
        const auto to = std::ranges::find(from, moments.end(), false, &Moment::airborne);
        if (to - from >= shortestFlight) {
            const Moment& takeOff = *std::prev(from);
            const Moment& landing = *std::prev(to);
            const auto top =
                std::ranges::max_element(from, to, {}, [](const Moment& m) { return m.position.y; });
            text += fmt::format(
                "flight from x {:.0f} at speed {:.0f}, up to y {:.1f}, down at x {:.0f} y {:.1f} with pitch {:.0f}\n",
                takeOff.position.x, glm::length(takeOff.velocity), top->position.y, landing.position.x,
                landing.position.y, landing.pitch);
        }
        from = to;
    }
    return text;
}

}  // namespace

std::string placeOf(Vec2 position) {
    std::string text = fmt::format("x {:.0f}, y {:.1f}", position.x, position.y);
    for (const auto& [word, line, end] : milestones()) {
        // Takes the first word that ends at or beyond the position, which relies on the milestones
        // being in order along x. With ends at 100 and 180, x 150 belongs to the second word, and
        // x 200 gets coordinates alone.
        if (end.position.x >= position.x) return fmt::format("{} (<{}> on line {})", text, word, line);
    }
    return text;
}

std::string outcome(const Ride& ride) {
    if (ride.end == Ride::End::finished) {
        return fmt::format("finished {:.0f} units in {:.1f} s", ride.last().position.x, ride.seconds());
    }
    const auto how = ride.end == Ride::End::crashed ? "crashed"
                     : ride.end == Ride::End::stuck ? "stuck"
                                                    : "left a coin behind";
    const Moment& furthest = ride.moments()[static_cast<std::size_t>(ride.furthest)];
    return fmt::format("got to {} at speed {:.0f}, then {} at x {:.0f}, y {:.1f}", placeOf(furthest.position),
                       glm::length(furthest.velocity), how, ride.last().position.x, ride.last().position.y);
}

std::string layout(const Ride& ride) {
    std::string text = "line  word           ends at x      y  angle    time  speed\n";
    const auto moments = ride.moments();
    for (const auto& stone : milestones()) {
        const Vec2 end = stone.end.position;
        text += fmt::format("{:4}  {:16} {:7.1f} {:6.1f} {:6.0f}", stone.line, stone.word, end.x, end.y,
                            stone.end.heading);
        const auto there =
            std::ranges::find_if(moments, [&](const Moment& m) { return m.position.x >= end.x; });
        if (there != moments.end()) {
            // The moment at index 0 already counts as one move, so index 29 means 30 moves. A word
            // that the ride did not reach gets no time or speed.
            const float seconds = static_cast<float>(there - moments.begin() + 1) * Ride::secondsPerMove;
            text += fmt::format(" {:7.1f} {:6.1f}", seconds, glm::length(there->velocity));
        }
        text += '\n';
    }
    return text + flights(ride);
}

}  // namespace ridgerun::report

/*
 * Carries out the tool's tasks on one course, each with an `Attempt` or `Session` of its own.
 * search() and photograph() share find(), which runs a `Search` and prints the result; the attempt
 * is still at its start afterwards, because the search plays in copies of the process. search()
 * writes the proof ride that replay() then plays, and check() calls search() again under other
 * conditions.
 */
#include "ridesearch/Tasks.h"

#include <fstream>

#include "ridesearch/Pilot.h"
#include "ridesearch/Rating.h"
#include "ridesearch/Report.h"

namespace ridgerun {
namespace {

/// They share no factor with the periods that traps usually have.
constexpr float otherPhases[] = {1.3f, 2.9f};

bool isFinished(const Ride& ride) { return ride.end == Ride::End::finished; }

std::string labelOf(const Course& course, const Conditions& conditions) {
    std::string label = course.name();
    if (conditions.respawns) label += " respawned";
    if (conditions.savePoint > 0) label += fmt::format(" from save point {}", conditions.savePoint);
    if (conditions.phase > 0) label += fmt::format(" at phase {}", conditions.phase);
    if (conditions.needsCoins) label += " with every coin";
    return label;
}

void writeRide(const Course& course, const Ride& ride) {
    std::ofstream file{course.rideFile()};
    // The flush pushes the text out now, so that the test below sees a failed write as well as a
    // failed open.
    file << course.scriptOf(ride) << std::flush;
    if (!file) throw Fault{"cannot write {}; is this the top of the repository?", course.rideFile().string()};
}

}  // namespace

Ride Tasks::find(Attempt& attempt, std::string_view label) const {
    const auto [ride, tries] = Search{attempt, effort}.run();
    fmt::print("{}: {}{}; {} of {} coins; {} tries\n", label,
               isFinished(ride) ? "" : "FAILED: ", report::outcome(ride), ride.coins, attempt.coinCount(),
               tries);
    if (printsLayout) fmt::print("{}", report::layout(ride));
    return ride;
}

bool Tasks::search(const Course& course) const {
    {
        Attempt attempt{course, conditions, device};
        const Ride ride = find(attempt, labelOf(course, conditions));
        if (!isFinished(ride)) return false;
        // A ride found under other conditions or with overlays proves nothing about the plain
        // level, so it is reported but not written.
        if (conditions != Conditions{} || !device.overlays.empty()) return true;
        writeRide(course, ride);
    }
    // The attempt has gone with its block before replay() opens a session on the same device.
    return replay(course);
}

bool Tasks::holdThrottle(const Course& course) const {
    Attempt attempt{course, conditions, device};
    Pilot{attempt}.holdThrottle();
    fmt::print("{} on the throttle alone: {}\n", labelOf(course, conditions),
               report::outcome(attempt.ride()));
    if (printsLayout) fmt::print("{}", report::layout(attempt.ride()));
    return isFinished(attempt.ride());
}

bool Tasks::check(const Course& course) const {
    bool allWell = search(course);
    if (!allWell) return false;

    std::vector<Conditions> variations;
    {
        const Attempt level{course, {}, device};
        // With two save points a race gets variations for 0, 1 and 2, all respawned; another
        // course gets 1 and 2.
        for (int number = course.isRace() ? 0 : 1; number <= level.savePointCount(); ++number)
            variations.push_back({.savePoint = number, .respawns = course.isRace()});
        for (const float phase : otherPhases) variations.push_back({.phase = phase});
        if (level.coinCount() > 0) variations.push_back({.needsCoins = true});
    }
    Tasks varied = *this;
    varied.printsLayout = false;
    // The result is left out of `allWell`, so a level that the throttle alone cannot finish may
    // still pass.
    varied.holdThrottle(course);
    for (const Conditions& variation : variations) {
        varied.conditions = variation;
        // `&=` calls search() whatever came before, so one failed variation does not hide the
        // results of the rest.
        allWell &= varied.search(course);
    }
    return allWell;
}

bool Tasks::rate(const Course& course) const {
    Attempt attempt{course, {}, device};
    const Rating::Result rating = Rating{attempt, course.provenMoves(), effort.jobs}.run();
    const auto seconds = [](int moves) { return static_cast<float>(moves) * Ride::secondsPerMove; };
    fmt::print("{}: {} of {} sloppy rides finish, and {} careful ones; ", course.name(),
               rating.sloppyFinishes, Rating::ridesPerThumb, rating.carefulFinishes);
    // Still at its starting value of 7 if no timing failed. `narrowestAt` has not been set then,
    // so no place is printed.
    if (rating.narrowest > 2 * Rating::widestShift) {
        fmt::print("all {} changes may be {:.2f} s off\n", rating.changes, seconds(Rating::widestShift));
    } else {
        fmt::print("the narrowest of {} changes has {:.2f} s, near {}\n", rating.changes,
                   seconds(rating.narrowest), report::placeOf(rating.narrowestAt));
    }
    return true;
}

bool Tasks::replay(const Course& course) const {
    Session session{device};
    Script script{session};
    script.run(fmt::format("{}run {}\n{}", course.preamble(), course.rideFile().string(), course.verdict()),
               course.name());
    return true;
}

bool Tasks::photograph(const Course& course) const {
    Attempt attempt{course, conditions, device};
    const Ride ride = find(attempt, labelOf(course, conditions));
    const float start = attempt.ride().last().position.x;
    // With 16 shots from x 10 to x 160 the spacing is 10. The `max` keeps a count of 1 from
    // dividing by zero.
    const float spacing = (ride.last().position.x - start) / static_cast<float>(std::max(1, shotCount - 1));

    std::filesystem::create_directories(shotFolder);
    int taken = 0;
    for (const Moment& moment : ride.moments().subspan(attempt.ride().moments().size())) {
        attempt.play(moment.move);
        const bool isDue =
            taken < shotCount - 1 && moment.position.x >= start + spacing * static_cast<float>(taken) - 1;
        // One shot is held back for the last moment, which gets it whether due or not. That moment
        // is known by its address, so `moments()` and `last()` must refer to the same storage.
        if (!isDue && &moment != &ride.last()) continue;
        attempt.photograph(shotFolder /
                           fmt::format("{} {:02} x={:.0f}.png", course.name(), ++taken, moment.position.x));
    }
    return isFinished(ride);
}

}  // namespace ridgerun

#pragma once

#include "ridesearch/Search.h"

namespace ridgerun {

/// What the tool can do with a level. Each task prints what it found, and tells whether all was well.
class Tasks {
public:
    Conditions conditions;
    Search::Effort effort;
    Session::Options device;
    bool printsLayout = false;
    std::filesystem::path shotFolder;
    int shotCount = 16;

    /// From the level's start and with no phase, a ride that finishes becomes the proof ride.
    bool search(const Course& course) const;
    bool holdThrottle(const Course& course) const;
    /// Finds the proof ride, and tries each save point, two more phases, the coins and the throttle alone.
    bool check(const Course& course) const;
    /// Replays the proof ride with thumbs that are early or late, and tells how often it still finishes.
    bool rate(const Course& course) const;
    /// Plays the proof ride as the playtest tool would.
    bool replay(const Course& course) const;
    /// Searches, and takes pictures at even distances along the best ride, finished or not.
    bool photograph(const Course& course) const;

private:
    Ride find(Attempt& attempt, std::string_view label) const;
};

}  // namespace ridgerun

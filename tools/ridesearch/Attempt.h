#pragma once

#include "driver/Course.h"
#include "driver/Script.h"
#include "driver/Session.h"
#include "platform/scene/Object.h"

namespace ridgerun {

/// How a ride begins, and what it must do.
struct Conditions {
    int savePoint = 0;  ///< A standing start there, counted from 1; 0 is the level's start.
    float phase = 0;    ///< Seconds that the traps have run when the bike sets off.
    bool needsCoins = false;
    /// For a race: the proof ride springs every trap, and the bike is then put back at `savePoint` at the
    /// speed that it has.
    bool respawns = false;

    bool operator==(const Conditions&) const = default;
};

/// The real game with a level loaded, played one move at a time through the riding buttons.
class Attempt {
public:
    /// Returns as soon as the buttons work. Throws a `Fault` if the level does not load cleanly.
    Attempt(const Course& level, const Conditions& conditions, const Session::Options& device);

    const Course& course() const { return played; }
    const Ride& ride() const { return record; }
    int savePointCount() const { return savePoints; }
    int coinCount() const { return static_cast<int>(coins.size()); }

    /// The ride must still be open.
    void play(Move move);
    void giveUp() { record.end = Ride::End::stuck; }
    /// Saves a picture of the screen.
    void photograph(const std::filesystem::path& file) { session.game().saveScreenshot(file); }

private:
    void run(std::string_view lines);
    void startAtSavePoint(int number);
    void respawnAfterProofRide(int savePoint);
    bool canRide() const;
    Moment observe(Move move, Vec2 earlierPosition, float earlierPitch) const;
    void judge();

    Course played;
    bool needsCoins;
    Session session;
    Script script{session};
    Hands hands{session};

    Ref<Object> bike;
    std::vector<Ref<Object>> coins;
    int savePoints = 0;
    Ride record;
};

}  // namespace ridgerun

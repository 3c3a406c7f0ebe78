/*
 * Loads a level in the real game and rides it move by move, recording a Moment for each and
 * deciding when the ride is over. The constructor puts the bike at its start, waits until the
 * forward button can be reached and lets the chosen phase pass. From then on play() holds the
 * buttons for one move, observe() measures the result and judge() updates progress, coins and the
 * end of the ride. Waiting moves are recorded too, so the record's length also serves as the
 * clock.
 */
#include "ridesearch/Attempt.h"

#include <algorithm>
#include <cmath>

#include "gameplay/bike/BikeUpgrade.h"
#include "gameplay/bike/RBike.h"
#include "gameplay/camera/SmoothFollowCs.h"
#include "gameplay/run/GainCoinScript.h"
#include "gameplay/run/GameController.h"
#include "platform/input/Controls.h"
#include "platform/scene/Scene.h"
#include "platform/settings/SettingsStore.h"

namespace ridgerun {
namespace {

constexpr float longestCountdown = 15;
/// A place counts as reached once the bike has lived this many moves longer.
constexpr int movesToSurvive = 3;
/// Creeping on by less than this, against a wall, is no progress.
constexpr float leastGain = 0.5f;
/// A bike that accelerates within this of gravity is in free fall.
constexpr float freeFallMargin = 2.5f;
/// More than a loop's radius, so that a coin at its top is not given up too soon.
constexpr float coinLeftBehind = 14;

float pitchOf(const Object& bike) { return glm::degrees(std::atan2(bike.right().y, bike.right().x)); }

std::vector<Vec3> savePointPlaces() {
    std::vector<Vec3> places;
    scene::top().walk([&](Object& object) {
        if (object.name == "SavePointShape") places.push_back(object.position());
    });
    std::ranges::sort(places, {}, &Vec3::x);
    return places;
}

}  // namespace

Attempt::Attempt(const Course& level, const Conditions& conditions, const Session::Options& device)
    : played(level), needsCoins(conditions.needsCoins), session(device) {
    // Copies of this process go their own ways, and must not write to one file.
    SettingsStore::stopSaving();
    run(played.preamble());
    savePoints = static_cast<int>(savePointPlaces().size());
    if (conditions.savePoint > savePoints)
        throw Fault{"{} has only {} save points", played.name(), savePoints};
    if (conditions.respawns) {
        respawnAfterProofRide(conditions.savePoint);
    } else if (conditions.savePoint > 0) {
        startAtSavePoint(conditions.savePoint);
    }
    for (const auto& coin : scene::allComponents<GainCoinScript>()) coins.emplace_back(coin->object());
    run(played.generation().opening);

    do {
        if (record.seconds() > longestCountdown) throw Fault{"the riding buttons never came up"};
        hands.rest(Ride::framesPerMove);
        ++record.length;
        run("wait 0");  // Throws if the game has reported a fault.
    } while (!canRide());
    bike = SmoothFollowCs::mee->player;
    // The waiting moves were recorded without a position. They get the bike's starting place, so
    // that judge() measures gain from there and not from a default position.
    for (Moment& moment : std::span{record.all}.first(record.moments().size()))
        moment.position = bike->position();

    const float setOff = record.seconds() + conditions.phase;
    while (record.seconds() < setOff && record.end == Ride::End::open) play({});
}

void Attempt::run(std::string_view lines) { script.run(lines, played.name()); }

void Attempt::startAtSavePoint(int number) {
    GameController::savepoint = savePointPlaces()[static_cast<std::size_t>(number - 1)];
    run(played.preamble());
}

void Attempt::respawnAfterProofRide(int savePoint) {
    if (!played.isRace()) throw Fault{"{} is no race, so nothing respawns in it", played.name()};
    run("wait 0.1");  // The bike starts, and notes where.
    std::vector<Vec3> places = savePointPlaces();
    // With the starting place in front, index 0 is the start and index n is save point n. The
    // constructor has already refused numbers beyond the last.
    places.insert(places.begin(), RBike::obj->SafePointPos_MultiPlayer);

    run(fmt::format("{}run {}", played.preamble(), played.rideFile().string()));
    GameController::isLevelCompleted = false;
    RBike::obj->SafePointPos_MultiPlayer = places[static_cast<std::size_t>(savePoint)];
    RBike::obj->Regenerate();
}

bool Attempt::canRide() const {
    return !BikeUpgrade::IsGamePaused && controls::locate(played.generation().forward).reachable();
}

// Holds the buttons frame by frame to keep the place and pitch from before the last frame, from
// which observe() takes velocity and spin. The first frame runs even after a crash, so both are
// set by then.
void Attempt::play(Move move) {
    const auto buttons = played.buttonsOf(move);
    Vec2 position{};
    float pitch = 0;
    // It stops at a crash, because the ragdoll's physics costs more than the ride's.
    for (int frame = 0; frame < Ride::framesPerMove && !(frame > 0 && played.hasCrashed()); ++frame) {
        position = bike->position();
        pitch = pitchOf(*bike);
        hands.hold(buttons, 1);
    }

    // Observed before the length grows, because observe() needs record.last() to be the move
    // before this one.
    const Moment moment = observe(move, position, pitch);
    record.all.at(static_cast<std::size_t>(record.length++)) = moment;
    if (const auto faults = session.takeFaults(); !faults.empty()) throw Fault{"{}", faults.front()};
    judge();
}

Moment Attempt::observe(Move move, Vec2 earlierPosition, float earlierPitch) const {
    Moment now{.move = move, .position = bike->position(), .pitch = pitchOf(*bike)};
    now.velocity = (now.position - earlierPosition) / frame::step;
    now.spin = turnBetween(earlierPitch, now.pitch) / frame::step;
    const Vec2 acceleration = (now.velocity - record.last().velocity) / Ride::secondsPerMove;
    // In free fall gravity alone acts. If it were 10, an acceleration of (0, -8) would be 2 away
    // and count as airborne, while (0, -7) would be 3 away and not.
    now.airborne = glm::distance(acceleration, {0, -played.generation().gravity}) < freeFallMargin;
    return now;
}

void Attempt::judge() {
    if (played.hasCrashed()) {
        record.end = Ride::End::crashed;
        return;
    }
    const auto moments = record.moments();
    // With 10 moves recorded this is index 6, which the bike has outlived by moves 7, 8 and 9.
    // Gain is measured from the furthest place so far, so slow creeping adds up until it passes
    // leastGain.
    const int proven = std::max(0, record.length - 1 - movesToSurvive);
    const Moment& then = moments[static_cast<std::size_t>(proven)];
    const float gain = then.position.x - moments[static_cast<std::size_t>(record.furthest)].position.x;
    if (!then.airborne && gain > leastGain) record.furthest = proven;

    const auto isLeftBehind = [&](const Ref<Object>& coin) {
        return coin &&
               (played.isFinished() || coin->position().x + coinLeftBehind < record.last().position.x);
    };
    // A coin that is gone from the scene leaves an empty Ref, so the empty ones are the coins
    // taken.
    record.coins = static_cast<int>(std::ranges::count(coins, Ref<Object>{}));
    // Checked before the finish, so that finishing without a needed coin is a miss. Before that, a
    // coin at x 100 is given up once the bike is past 114.
    if (needsCoins && std::ranges::any_of(coins, isLeftBehind)) {
        record.end = Ride::End::missedCoin;
    } else if (played.isFinished()) {
        record.end = Ride::End::finished;
    } else if (record.length == Ride::mostMoves) {
        giveUp();
    }
}

}  // namespace ridgerun

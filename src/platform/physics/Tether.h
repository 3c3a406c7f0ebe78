#pragma once

#include <utility>

#include "platform/base/Math.h"

namespace ridgerun {

class Object;

/// A place and an attitude in the world.
struct Pose {
    Vec3 position{};
    Quat rotation = noRotation;

    static Pose of(const Object& object);
    /// False for numbers that must not reach a solver.
    bool isSound() const;
    bool isTurnedLike(const Pose& other) const;
    /// A pose that is given from this one, in the world.
    Pose then(const Pose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }
    Pose seenFrom(const Pose& base) const;
    bool operator==(const Pose&) const = default;
};

/// Ties an object to a simulated body: it writes the body's poses to the object, and tells those writes
/// from the moves that other code makes.
class Tether {
public:
    enum class Move {
        none,
        carried,  ///< An ancestor slid a little way. The body goes along during its next step.
        jumped,   ///< The body must be put where the object is.
    };

    /// Starts afresh from where the object is.
    void tie(const Object& object);
    /// Whether anything has touched the object's placement since the tether last did.
    bool isDisturbed(const Object& object) const;
    /// Takes in what was done to a disturbed object.
    Move follow(const Object& object, bool mayBeCarried);
    /// How far it has been carried since this was last asked.
    Vec3 takeCarry() { return std::exchange(carry, Vec3{0}); }

    /// Records where a step left the body.
    void arrive(const Pose& pose);
    /// Puts the object `fraction` of the way through the last step.
    void show(Object& object, float fraction);

private:
    void remember(const Object& object);

    Pose previous;
    Pose current;
    Pose shown;  ///< As last written, which rounding makes differ from `seen`.
    Pose seen;
    Vec3 seenLocal{};
    Vec3 carry{};
    unsigned seenVersion = 0;
    bool stepped = false;
};

}  // namespace ridgerun

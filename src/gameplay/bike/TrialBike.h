#pragma once

#include "gameplay/bike/DressedRider.h"
#include "platform/physics/Collider.h"

namespace ridgerun {

class Body2D;
class Body3D;

/// What the player's bike and the opponent's share: the drive, the lean, the launches and the hand-over to
/// 3D physics. It sits on the frame of a bike set, whose tree is: set root > frame > wheels.
class TrialBike : public DressedRider {
public:
    /// The values of `holded`.
    enum RideState { riding = 0, crashed = 1, cameraReleased = 2 };

    static constexpr int normalForce = 1500;
    /// On every collider of the opponent, which neither crashes nor finishes.
    static constexpr std::string_view opponentTag = "Opponent";

    static void describe(Schema<TrialBike>& schema);

    /// Drives along the bike for one step, by the throttle, unless it is already too fast.
    void ApplyTorqueBike(int force);
    void AddExtraForce(int totalforce, float delay);
    void ResetForce() { movingforce = normalForce; }
    void removeForce() { forceAdding = 0; }

    /// Starts a boost unless one is already pushing.
    void SetBoosterForce();
    Routine AddBForce();
    /// The launch of a bounce pad.
    Routine Addangularforce();

    /// Moves the knob of the joystick layout and leans by it.
    void JoyStickFunction();

    /// Throws the rider forwards and lets go of hands and feet.
    void RemoveJoints();
    /// Stops the 2D bike, lets the 3D one fall and reports the fail after a while. Not in a race.
    virtual void ConvertBodyTo3D();
    void NotifyLevelFail();
    /// Destroys the set, whole or in the pieces into which a crash split it.
    virtual void ClearBikeSet();

    Ref<Body2D> body;
    Ref<Body2D> frontwheel, backwheel;
    Ref<Object> FSuspension;  ///< The lower fork, kept on the front hub.
    Ref<Object> BWheelRod;    ///< The swing arm, turned towards the back hub.
    Ref<Object> COM;          ///< Marks the frame's centre of mass.

    float _horizontal = 0;  ///< Lean, from -1 (back) to 1 (forward).
    float _vertical = 0;    ///< Throttle, from -1 to 1.
    Vec2 BikeDirection{};   ///< From the back hub to the front hub.
    float angvel = 0;       ///< The lean of this step, in degrees per second.
    float wheelradius = 0;
    int movingforce = normalForce;
    RayHit rayHit_front, rayHit_back;  ///< The ground under each wheel.
    bool Isbooster = false;
    float BoostSpeed = 1500;
    float forceAdding = 200;
    bool IsMobile = false;

    int holded = riding;
    bool isRegenerating = false;  ///< A respawn is on its way.
    Ref<Object> AnChar;           ///< The animated rider.
    Ref<Object> PhChar;           ///< The ragdoll.
    Ref<Body3D> Hipp;             ///< The ragdoll's hips.
    Ref<Object> bike3d_col;       ///< The 3D body that a crashed bike tumbles on.
    Ref<Object> fullset;          ///< The set's root, from a crash on.
    Ref<Object> BikeParent;  ///< What the set sits under when no carrier has it; empty for the scene's top.
    /// Their hinges hold the ragdoll to the bike.
    Ref<Object> rightLeg, leftleg, righthand, lefthand;

    Ref<Object> LeanJoyStick;
    float maxRight = -7;  ///< The knob's lowest x, despite the name.
    float maxLeft = -5;   ///< Its highest.
    bool onPress = false;
    float initXpos = 0;
    float offset = 0;

    /// Adds a force to the ragdoll's hips, while it is on the bike.
    void pushHips(Vec3 force);

protected:
    static constexpr float respawnSeconds = 1;

    /// The part of the start that both bikes have.
    void getReady();
    /// Logs the save point and tells whether there is one.
    static bool hasSavePoint();
    static void startEngineSound();

    /// Poses the rider, and drops the camera's far views unless the bike is driven forwards.
    void poseRider();
    /// Everything in a step from the ground probes to the suspension.
    void ride();
    void capSpeed();
    /// Drops the bike upright from a little above `point`, still moving.
    void respawnAt(Vec3 point);

private:
    void poseByAttitude() const;
    RayHit probeUnder(const Body2D& wheel) const;
    void lean();
    void moveSuspension();
};

}  // namespace ridgerun

#pragma once

#include "platform/physics/Collider.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Body3D;
class ParticleSystem;
class ScreenTexture;

/// The older 3D bike: five jointed bodies and a rider hinged to them at hands and feet. It pushes them with
/// fixed forces, so how it rides is decided by the masses in its template. See docs/older-game.md.
class Motorcycle_Controller final : public Behaviour {
public:
    static void describe(Schema<Motorcycle_Controller>& schema);

    static inline PerLaunch<bool> crash;    ///< A ride-ending hit was reported.
    static inline PerLaunch<bool> crashed;  ///< The crash sequence has run.
    static inline PerLaunch<bool> isControllable{true};
    static inline PerLaunch<int> score;         ///< Flip points of this ride.
    static inline PerLaunch<bool> onGround;     ///< The rear wheel stands on something tagged "Ground".
    static inline PerLaunch<int> direction{1};  ///< The sign of every horizontal force.

    /// Points the follow camera at the frame.
    void Lookcam();
    void Reloadlevel();
    /// Opens the fail screen after `sec` seconds, unless the scene deals with crashes itself.
    Routine reloadlevel(float sec);
    Routine makeDelay();
    Routine delayToBrake();

    Ref<Body3D> body;  ///< The frame.

private:
    friend class OlderRideFeedback;

    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

    void readButtons();
    void scoreFlips();
    void awardFlip(int points);
    void throwRider();

    void wakeWheels();
    void limitAirSpeed();
    void driveOnGround();
    void driveInAir();
    void coast();
    void applyBrake();
    void leanBack();
    void leanForward();
    void probeGround();

    // Whatever points along the track in these is turned round by `direction`.
    void pushFrame(float ahead, float up);
    void spinFrame(float radiansPerSecond);
    void pushHips(float up, float ahead);
    static void driveWheel(Body3D& wheel, float torque);

    /// Looks along the frame's down axis, from the hub to `reach` beyond the tyre.
    RayHit probeBelow(const Body3D& wheel, float reach) const;

    Ref<Body3D> frontFork;
    Ref<Body3D> rearFork;
    Ref<Body3D> frontWheel;
    Ref<Body3D> rearWheel;
    Ref<Body3D> hips;  ///< The rider leans along its z axis.
    Ref<Object> leftHand;
    Ref<Object> rightHand;
    Ref<Object> leftFoot;
    Ref<Object> rightFoot;
    Ref<ParticleSystem> dirt;

    float speed = 160;  ///< The rear wheel's fastest turn. This and the next four are radians per second.
    int frontTireSpeed = 0;
    float ongroundRotationSpeed = 1.1f;
    float righttiltvalue = -4.5f;  ///< The most that `valuee` can be.
    float valuee = 1;              ///< The spin of a forward lean from a steep wheelie.
    bool is2D = false;             ///< A crashed bike keeps to its plane.
    bool trelkmode = false;        ///< The rider is not pushed forwards.

    Ref<ScreenTexture> throttleTexture;
    Ref<ScreenTexture> brakeTexture;
    Ref<ScreenTexture> leftTexture;
    Ref<ScreenTexture> rightTexture;
    bool accelerate = false;
    bool brake = false;
    bool left = false;   ///< Leans back.
    bool right = false;  ///< Leans forward.

    bool flip = false;   ///< The bike has been upside down; the way it comes upright decides the flip.
    bool inAir = false;  ///< There is nothing at all under the rear wheel.
};

}  // namespace ridgerun

#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Body3D;
class Camera;
class SmoothFollowCs;
class WheelCollider3D;

/// The prototype bike, on wheel colliders; its front is its +z. It drives by changing its body's velocity
/// while a wheel is on the ground, and its engine only feeds the gears and the sound.
class Pro_Bike final : public Behaviour {
public:
    static void describe(Schema<Pro_Bike>& schema);

    /// Stands the bike upright and still; with the right Shift key held, back in the paddock.
    void ResetBike();
    /// Loads the scene again, and takes an editor back to editing.
    void ResetScene();

    /// Each call takes a spring one step back towards its strength at the start.
    void RearSuspensionRestoration();
    /// The first call weakens the front spring to `sprWeakness` beforehand.
    void FrontSuspensionRestoration(int sprWeakness);

    // For buttons. They note a value that the bike does not act on.
    void RightRotate(float f) { touchLean = std::clamp(f, -1.0f, 1.0f); }
    void Accelerate(float val) { touchThrottle = clamp01(val); }
    void BrakeIt(float /*val*/) { touchThrottle = -1; }

    /// The rear tyre has too little grip, or the front brake is full on, while the bike moves.
    bool isRearSkidding() const;
    bool isFrontSkidding() const;

    Ref<WheelCollider3D> coll_frontWheel;
    Ref<WheelCollider3D> coll_rearWheel;
    int CurrentGear = 0;  ///< An index into `GearRatio`.
    float EngineRPM = 0;
    float MaxEngineRPM = 0;

private:
    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;

    void runEngine();
    void ShiftGears();
    /// Puts the collider's first child where the wheel is, and spins it.
    static void ApplyLocalPositionToVisuals(const WheelCollider3D& collider);
    void showSuspension();
    void feelTheAir();
    void readTouches();
    void poseRider() const;
    void drive();
    void workRearWheel();
    void moveCentreOfMass(Vec3 place);

    Ref<Object> meshFrontWheel;
    Ref<Object> meshRearWheel;  ///< Its renderer is green under throttle, red under braking, else black.
    Ref<Body3D> thisRigidBody;
    Ref<Body3D> CharBody;              ///< The rider.
    Ref<Object> CoM;                   ///< Marks the centre of mass.
    float normalCoM = 0;               ///< Its height while driving,
    float tmpMassShift = 0;            ///< and how far forward it lies.
    Ref<Object> rearPendulumn;         ///< The swing arm.
    Ref<Object> suspensionFront_down;  ///< The sliding half of the fork.
    std::vector<float> GearRatio;
    float MinEngineRPM = 0;
    float EngineRedline = 0;
    float airRes = 0;
    float frontBrakePower = 0;  ///< Once started, the brake torque at which the front wheel skids.
    float bikeSpeed = 0;        ///< In km/h, to one decimal.
    float _vertical = 0;        ///< Throttle, or below 0 brake and reverse.
    float _horizontal = 0;      ///< Lean; forward is positive.
    float bodyforce = 0;
    bool crashed = false;
    float normalFrontSuspSpring = 0;
    float normalRearSuspSpring = 0;
    bool forgeBlocked = true;  ///< The fork has not been weakened yet.
    float touchLean = 0;
    float touchThrottle = 0;
    Ref<Camera> UICamera;  ///< Sees the riding buttons.
    Ref<SmoothFollowCs> smoothFollowRef;
};

}  // namespace ridgerun

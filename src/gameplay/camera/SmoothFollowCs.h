#pragma once

#include <limits>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The play camera: it trails its target at a distance and a yaw, and blends both between the normal view,
/// three far views and the close-up after a crash.
class SmoothFollowCs final : public Behaviour {
public:
    static inline Ref<SmoothFollowCs> mee;
    /// The present yaw from the target's, in degrees. It carries over from scene to scene.
    static inline PerLaunch<float> angle{20};

    static void describe(Schema<SmoothFollowCs>& schema);

    /// One damped step towards the target.
    void Cam();
    /// Follows a new object that rides a little ahead of the present target.
    void AssignNewTargObject();
    void leaveFarViews() { Islongview = Islongview2 = Islongview3 = false; }

    Ref<Object> player;      ///< What is followed.
    Ref<Object> playerhead;  ///< What is followed after the rider has hit something.
    float distance = 1;
    float height = 2;
    float heightDamping = 2;
    float rotationDamping = 3;
    /// The camera follows its target no deeper than this, and so stays out of the water.
    float lowest = -std::numeric_limits<float>::infinity();
    /// A greater difference in height is a bike put down elsewhere: the camera cuts to it.
    float longestGlide = std::numeric_limits<float>::infinity();
    float Fardistance = 0;
    float Normaldistance = 0;
    float Mangle = 21;  ///< The yaw of the normal view.
    float bba = 0.65f;  ///< Falls towards 0.1 as the close-up goes on.
    bool Islongview = false;
    bool Islongview2 = false;
    bool Islongview3 = false;

private:
    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;
    void blendView();
};

}  // namespace ridgerun

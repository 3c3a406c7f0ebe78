#pragma once

#include "platform/scene/Behaviour.h"

/// Scenery that turns about its own axes a little in each frame.
namespace ridgerun {

/// Follows game time.
class Rotate final : public Behaviour {
public:
    /// The axis.
    enum class myEnum { x, y, z };
    friend constexpr std::string_view namesOf(myEnum) { return "x y z"; }

    static void describe(Schema<Rotate>& schema);

private:
    void onUpdate() override;

    myEnum _myAxis = myEnum::x;
    float speed = 100;  ///< Degrees a second.
};

/// Its fields are degrees a frame, whatever the time scale.
class objectRotation final : public Behaviour {
public:
    static void describe(Schema<objectRotation>& schema);

private:
    void onUpdate() override { object().turnBy({X_axsis, Y_axsis, Z_axsis}); }

    float X_axsis = 0;
    float Y_axsis = 0;
    float Z_axsis = 0;
};

/// Turns by (`xx`, `yy`, `zz`) times `speed` degrees a second, at the pace of its first frame for good.
class rotateComponent final : public Behaviour {
public:
    static void describe(Schema<rotateComponent>& schema);

private:
    void onStart() override;
    void onUpdate() override { object().turnBy({xx, yy, zz}); }

    float xx = 0;
    float yy = 0;
    float zz = 0;
    float speed = 0;
};

}  // namespace ridgerun

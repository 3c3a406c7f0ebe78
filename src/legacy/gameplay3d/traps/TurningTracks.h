#pragma once

#include <string>
#include <vector>
#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Turns pieces of track when the rear wheel touches its object, and puts them back ten seconds after it has
/// left.
class TurningTrack : public Behaviour {
public:
    static void describe(Schema<TurningTrack>& schema);

private:
    virtual std::vector<Ref<Object>> pieces() const = 0;

    void onStart() override;
    void onCollisionEnter3D(const Contact& contact) override;
    void onCollisionExit3D(const Contact& contact) override;
    Routine waitforreset();

    std::string axisname;
    float rotationvalue = 0;  ///< The angle in the world to turn to.
    float tweentime = 0;
    Quat startrot = noRotation;  ///< That of the last piece serves for all.
};

/// Turns itself.
class Rotatethistrack final : public TurningTrack {
    std::vector<Ref<Object>> pieces() const override { return {object()}; }
};

/// Turns the children of `parent`.
class Rotatetrack final : public TurningTrack {
public:
    static void describe(Schema<Rotatetrack>& schema);

private:
    std::vector<Ref<Object>> pieces() const override { return parent->children(); }

    Ref<Object> parent;
};

}  // namespace ridgerun

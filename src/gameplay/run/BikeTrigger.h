#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Light;
class Renderer;

/// The 2D trigger of a save point, a star or (on an object named "BombShape") a bomb. It sits on a child of
/// the thing itself.
class BikeTrigger final : public Behaviour {
public:
    enum class triggerType { isSavePoint, isStar };
    friend constexpr std::string_view namesOf(triggerType) { return "isSavePoint isStar"; }

    static void describe(Schema<BikeTrigger>& schema);

private:
    void onTriggerEnter2D(const Contact& contact) override;
    void explode();
    void collectStar();
    void reachSavePoint(const Object& bike);
    void lightUp();
    /// Removes the star or bomb; false if another collider of the same step already has.
    bool useUp();

    triggerType Type = triggerType::isSavePoint;
    Ref<Renderer> savePointLight;  ///< The lamp's body.
    Ref<Light> savePointLight2;    ///< Its light; green once the point was reached.
    bool usedUp = false;
};

}  // namespace ridgerun

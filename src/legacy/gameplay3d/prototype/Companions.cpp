// The small components around the prototype bike. No other code refers to them.

#include "legacy/gameplay3d/prototype/Pro_Bike.h"
#include "platform/physics3d/WheelCollider3D.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

/// Lays a decal in every physics step under each wheel of its bike that skids.
class SkidMarks final : public Behaviour {
public:
    static void describe(Schema<SkidMarks>& schema) {
        schema.field("skidMarkDecal", &SkidMarks::skidMarkDecal)
            .field("linkToBike", &SkidMarks::linkToBike)
            .field("lastSkidMarkPos", &SkidMarks::lastSkidMarkPos);
    }

private:
    static constexpr float lift = 0.02f;
    static constexpr float frontWidth = 0.6f;
    static constexpr float lifeSeconds = 8;

    void onStart() override { linkToBike = object().get<Pro_Bike>(); }

    void onPhysicsStep() override {
        if (linkToBike->isRearSkidding()) mark(linkToBike->coll_rearWheel->groundHit(), 1);
        if (linkToBike->isFrontSkidding()) mark(linkToBike->coll_frontWheel->groundHit(), frontWidth);
    }

    void mark(const RayHit& ground, float width) {
        if (!ground) return;
        const Vec3 place = ground.point + lift * yAxis;
        const Quat turn = lookRotation(std::exchange(lastSkidMarkPos, place) - place);
        Object& decal = scene::instantiate(skidMarkDecal, {.position = place, .rotation = turn});
        decal.setLocalScale({width, decal.localScale().y, decal.localScale().z});
        scene::destroyAfter(lifeSeconds, decal);
    }

    Ref<Pro_Bike> linkToBike;
    std::shared_ptr<Template> skidMarkDecal;
    Vec3 lastSkidMarkPos{};
};

/// The rider's head: any knock stops the bike and offers a new start.
class PlayerTrigger final : public Behaviour {
public:
    static void describe(Schema<PlayerTrigger>& schema) {
        schema.field("resetButton", &PlayerTrigger::resetButton).field("BikeRef", &PlayerTrigger::BikeRef);
    }

private:
    void onCollisionEnter3D(const Contact& contact) override {
        log::debug("head hitted{}", contact.other.name);
        resetButton->setActive(true);
        BikeRef->get<Pro_Bike>()->setEnabled(false);
    }

    Ref<Object> resetButton;
    Ref<Object> BikeRef;
};

/// Starts the test scene again: as "helmet" when it enters a zone, as "resetbtn" when it is pressed.
class ButtonClick final : public Behaviour {
public:
    static void describe(Schema<ButtonClick>& schema) {
        schema.operation("MoveForword", &ButtonClick::MoveForword);
    }

private:
    void MoveForword() { log::debug("on button Press..."); }

    void onTriggerEnter3D(const Contact&) override {
        if (object().name == "helmet") scene::load("BikeTestingScene");
    }

    void onPointerDown() override {
        if (object().name == "resetbtn") scene::load(scene::name());
    }
};

/// Spins a prop by so many degrees a frame about its own axes.
class tireRevolve final : public Behaviour {
public:
    static void describe(Schema<tireRevolve>& schema) {
        schema.field("_x", &tireRevolve::_x).field("_y", &tireRevolve::_y).field("_z", &tireRevolve::_z);
    }

private:
    void onUpdate() override { object().turnBy({_x, _y, _z}); }

    float _x = 0;
    float _y = 0;
    float _z = 0;
};

const Registration<SkidMarks> skidMarks{"SkidMarks"};
const Registration<PlayerTrigger> playerTrigger{"PlayerTrigger"};
const Registration<ButtonClick> buttonClick{"ButtonClick"};
const Registration<tireRevolve> revolve{"tireRevolve"};

}  // namespace
}  // namespace ridgerun

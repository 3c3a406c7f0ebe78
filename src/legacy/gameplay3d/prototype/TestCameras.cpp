// The cameras of the 3D test scenes, and what they do with the pointer. No other code refers to them.

#include "legacy/gameplay3d/prototype/wheelalignment.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

RayHit underPointer(const Camera& camera) {
    constexpr float reach = 100;
    return physics3d::raycast(camera.rayThrough(input::pointer()), {.length = reach});
}

/// Chases its target at an offset, while a weaker pull draws it to one of two places in the world.
class camera final : public Behaviour {
public:
    static void describe(Schema<camera>& schema) {
        schema.field("player", &camera::player)
            .field("relCameraPos", &camera::relCameraPos)
            .field("smooth", &camera::smooth)
            .field("relcampos", &camera::relcampos)
            .field("notInAirPos", &camera::notInAirPos)
            .field("newPos", &camera::newPos)
            .operation("ViewingPosCheck", &camera::ViewingPosCheck);
    }

private:
    static constexpr float driftRate = 0.5f;

    void onPhysicsStep() override {
        Object& self = object();
        const Vec3 lure = wheelalignment::isair ? relcampos : notInAirPos;
        const Vec3 drifted = blend(self.position(), lure, driftRate * frame::delta());
        const float share = smooth * frame::delta();
        ViewingPosCheck(player->position() + relCameraPos);
        self.setPosition(blend(drifted, newPos, share));
        self.setRotation(blend(self.rotation(), lookRotation(player->position() - self.position()), share));
    }

    /// Every place is good enough.
    bool ViewingPosCheck(Vec3 place) {
        newPos = place;
        return true;
    }

    void onGui() override { gui::button({100, 100, 50, 50}, "Lerp"); }

    Ref<Object> player;
    Vec3 relCameraPos{};
    float smooth = 3;
    Vec3 newPos{};
    Vec3 relcampos{1327, 23, 75};  ///< The place while the bike's wheel is in the air.
    Vec3 notInAirPos{1304, 23, 30};
};

/// Circles "Player1", which trails the object tagged "Player". P and O take it round.
class camfollow final : public Behaviour {
public:
    static void describe(Schema<camfollow>& schema) {
        schema.field("height", &height)
            .field("angle", &angle)
            .field("distance", &camfollow::distance)
            .field("heightDamping", &camfollow::heightDamping)
            .field("rotationDamping", &camfollow::rotationDamping)
            .field("Player1", &camfollow::Player1);
    }

private:
    static constexpr float trailRate = 5;

    void onStart() override { Player1 = scene::find("Player1"); }

    void onUpdate() override {
        if (input::keyHeld(Key::P)) *angle += 1;
        if (input::keyHeld(Key::O)) *angle -= 1;
        if (!Player1) return;
        trail(*scene::findTagged("Player"));
        circle();
    }

    void trail(const Object& player) {
        Player1->setPosition(blend(Player1->position(), player.position(), trailRate * frame::delta()));
        // A quaternion's parts as degrees: the stand-in stays within one degree of the world's axes.
        Player1->setEuler({Player1->rotation().x, player.rotation().y, Player1->rotation().z});
    }

    void circle() {
        const Vec3 target = Player1->position();
        const float yaw =
            blendAngle(object().euler().y, Player1->euler().y - angle, rotationDamping * frame::delta());
        Vec3 place = target - turnAbout(yAxis, yaw) * zAxis * distance;
        place.y = blend(object().position().y, target.y + height, heightDamping * frame::delta());
        object().setPosition(place);
        object().lookAt(target);
    }

    static inline PerLaunch<float> height{3};
    static inline PerLaunch<float> angle{180};

    Ref<Object> Player1;
    float distance = 6;
    float heightDamping = 2;
    float rotationDamping = 3;
};

/// Selects a dynamic body with the pointer. With `NeedMouseOver` it drags it too, while it stays under it.
class camnew10 final : public Behaviour {
public:
    static void describe(Schema<camnew10>& schema) {
        schema.field("selectedObject", &camnew10::selectedObject)
            .field("KeepXDistance", &camnew10::KeepXDistance)
            .field("KeepYDistance", &camnew10::KeepYDistance)
            .field("KeepZDistance", &camnew10::KeepZDistance)
            .field("NeedMouseOver", &camnew10::NeedMouseOver)
            .field("mainCamera", &camnew10::mainCamera)
            .field("fixedDist", &camnew10::fixedDist)
            .operation("FindCamera", &FindCamera)
            .operation("DragObject", &camnew10::DragObject);
    }

private:
    static Ref<Camera> FindCamera() { return Camera::main(); }

    void onStart() override { mainCamera = FindCamera(); }

    void onUpdate() override {
        if (!input::pointerHeld()) return;
        const RayHit hit = underPointer(*mainCamera);
        const Ref<Body3D> body = hit ? hit.object->getUpwards<Body3D>() : nullptr;
        if (!body || body->isKinematic()) return;

        if (input::pointerPressed()) {
            selectedObject = body->object();
            fixedDist = glm::distance(mainCamera->object().position(), selectedObject->position());
        }
        if (NeedMouseOver && selectedObject == body->object()) DragObject();
    }

    void DragObject() {
        const Vec3 wanted = mainCamera->rayThrough(input::pointer()).at(fixedDist);
        const glm::bvec3 follows{KeepXDistance, KeepYDistance, KeepZDistance};
        selectedObject->setPosition(glm::mix(selectedObject->position(), wanted, follows));
    }

    Ref<Camera> mainCamera;
    Ref<Object> selectedObject;
    float fixedDist = 0;
    bool KeepXDistance = true;  ///< These three name the axes on which the body follows the pointer.
    bool KeepYDistance = true;
    bool KeepZDistance = true;
    bool NeedMouseOver = false;
};

/// Logs the number of a pressed object named like "Level7".
class Gotolevel final : public Behaviour {
public:
    static void describe(Schema<Gotolevel>& schema) { schema.field("Cam", &Gotolevel::Cam); }

private:
    void onUpdate() override {
        constexpr std::string_view prefix = "Level";
        const RayHit hit = input::pointerPressed() ? underPointer(*Cam) : RayHit{};
        if (!hit || !strings::contains(hit.object->name, prefix)) return;
        if (const auto number = strings::toInt(hit.object->name.substr(prefix.size())))
            log::debug("i value {}", *number);
    }

    Ref<Camera> Cam;
};

const Registration<camera> chaseCamera{"camera"};
const Registration<camfollow> orbitCamera{"camfollow"};
const Registration<camnew10> bodyDragger{"camnew10"};
const Registration<Gotolevel> levelPicker{"Gotolevel"};

}  // namespace
}  // namespace ridgerun

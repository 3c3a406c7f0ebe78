// Early ways of dragging a piece by its collider. The editor itself uses `RTController`.

#include "editor/MainView.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

/// Keeps its object under the pointer, at the depth at which it stands.
class myDrag final : public Behaviour {
public:
    static void describe(Schema<myDrag>& schema) {
        schema.field("isBeingDrag", &myDrag::isBeingDrag).field("mPos", &myDrag::mPos);
    }

private:
    void onStart() override { mPos = object().position(); }

    /// It moves in this frame's update: at the depth of the raw pointer it would stand on the camera until
    /// then.
    void onPointerDown() override {
        log::debug("adda");
        mPos = Camera::main()->screenToWorld({input::pointer(), 0});
        isBeingDrag = true;
    }

    void onPointerUp() override { isBeingDrag = false; }

    void onUpdate() override {
        if (!isBeingDrag) return;
        const Ref<Camera> camera = Camera::main();
        const float z = object().position().z;
        const Vec3 point = camera->screenToWorld({input::pointer(), z - camera->object().position().z});
        object().setPosition({point.x, point.y, z});
    }

    Vec3 mPos{};  ///< Where it started; then, the last press in the world.
    bool isBeingDrag = false;
};

/// While `Drag2` drags its object, it logs what is tagged "oponents" near the end `ch1`. Nothing snaps.
class snapper final : public Behaviour {
public:
    static void describe(Schema<snapper>& schema) {
        schema.field("iammoving", &iammoving)
            .field("ch1", &snapper::ch1)
            .field("ch2", &snapper::ch2)
            .field("snapGap", &snapper::snapGap)
            .field("allOthers", &allOthers);
    }

    static inline Ref<Object> iammoving;  ///< What `Drag2` last took hold of.

private:
    struct Side {
        std::string_view name;
        Vec3 direction;
    };
    static constexpr Side sides[] = {
        {"Left", {-1, 0, 0}}, {"TOP", {0, 1, 0}}, {"Down", {0, -1, 0}}, {"Right", {1, 0, 0}}};

    void onStart() override { allOthers->insert(allOthers->end(), {ch1, ch2}); }

    void onUpdate() override {
        if (iammoving != object()) return;
        log::debug("Iam alive...{} ", object().name);
        for (const Side& side : sides) {
            const RayHit hit = physics3d::raycast({ch1->position(), side.direction},
                                                  {.length = static_cast<float>(snapGap)});
            if (hit && hit.object->tag == "oponents")
                log::debug("Near {}..=={}", side.name, hit.object->name);
        }
    }

    static inline PerLaunch<std::vector<Ref<Object>>> allOthers;  ///< The ends of every snapper.

    Ref<Object> ch1;
    Ref<Object> ch2;
    int snapGap = 10;
};

/// Moves a 3D body up and down with the pointer.
class Drag2 final : public Behaviour {
public:
    static void describe(Schema<Drag2>& schema) {
        schema.field("cam", &Drag2::cam)
            .field("canMove", &Drag2::canMove)
            .field("dragStops", &dragStops)
            .field("collisionCount", &Drag2::collisionCount)
            .field("offset1", &Drag2::offset1)
            .field("yPos", &Drag2::yPos);
    }

private:
    static constexpr float unitsPerPixel = 0.04f;

    void onStart() override {
        if (!cam) cam = Camera::main();
        if (!cam) log::error("Can't find camera tagged MainCamera");
    }

    void onPointerDown() override {
        snapper::iammoving = object();
        canMove = true;
        MainView::OjbDragging = true;
        offset1 = input::pointer();
        yPos = object().position().y;
    }

    void onPointerUp() override {
        MainView::OjbDragging = false;
        letGo();
    }

    void onPhysicsStep() override {
        if (!canMove) return;
        const float rise = input::pointer().y - std::exchange(offset1, input::pointer()).y;
        object().setPosition(object().position() + rise * unitsPerPixel * yAxis);
        for (const Touch& touch : input::touches()) {
            if (touch.phase == TouchPhase::Ended) letGo();
        }
    }

    void onCollisionEnter3D(const Contact&) override { ++collisionCount; }
    void onCollisionExit3D(const Contact&) override { --collisionCount; }

    void letGo() {
        dragStops = true;
        canMove = false;
    }

    static inline PerLaunch<bool> dragStops;

    Ref<Camera> cam;
    bool canMove = false;
    int collisionCount = 0;
    Vec2 offset1{};  ///< The pointer at the last step.
    float yPos = 0;  ///< Its height at the press.
};

const Registration<myDrag> freeDrag{"myDrag"};
const Registration<snapper> snap{"snapper"};
const Registration<Drag2> uprightDrag{"Drag2"};

}  // namespace
}  // namespace ridgerun

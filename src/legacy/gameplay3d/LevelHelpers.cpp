// Small components of the older levels that no other code refers to.

#include "gameplay/camera/SmoothFollowCs.h"
#include "legacy/gameplay3d/BodyTriggerCs.h"
#include "legacy/gameplay3d/Leveltarget.h"
#include "legacy/gameplay3d/OlderLevel.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

/// Sizes the riding buttons in a scene that has no `Leveltarget` to do it.
class Scalecontrols final : public Behaviour {
    void onStart() override { olderLevel::fitChildren(*scene::find("Controls")); }
};

/// Starts the clock of a user level.
class TimerScript final : public Behaviour {
    void onStart() override {
        if (scene::name() == "LEVEL_USERS") Leveltarget::ResetTimer();
        BodyTriggerCs::UserCreatedLevelComple = false;
    }
};

/// A trigger inside which the camera draws back, so that what lies ahead can be seen.
class FarViewZone final : public Behaviour {
public:
    static void describe(Schema<FarViewZone>& schema) { schema.field("tilt", &FarViewZone::tilt); }

private:
    void onStart() override {
        lens = scene::find("Main Camera");
        levelPitch = lens->localEuler().x;
    }
    void onTriggerEnter3D(const Contact& contact) override { setFarView(contact, true); }
    void onTriggerExit3D(const Contact& contact) override { setFarView(contact, false); }

    void setFarView(const Contact& contact, bool on) {
        if (contact.other.tag != "Frontwheel") return;
        SmoothFollowCs& follower = *SmoothFollowCs::mee;
        (tilt > 0 ? follower.Islongview2 : follower.Islongview) = on;
        tween::rotateTo(lens, {.x = on ? levelPitch + tilt : levelPitch},
                        {.time = 2, .ease = Ease::easeInOutQuad, .local = true});
    }

    /// For a high leap: the camera goes further back and looks down by so many degrees, to show the landing.
    float tilt = 0;
    Ref<Object> lens;
    float levelPitch = 0;
};

/// A trigger whose object stands at the surface of the water, and which splashes where the rider goes in.
class SplashZone final : public Behaviour {
    void onTriggerEnter3D(const Contact& contact) override {
        if (!contact.other.get<BodyTriggerCs>()) return;
        const Vec3 spot{contact.other.position().x, object().position().y, 0};
        scene::destroyAfter(2, scene::instantiate("older/Splash", {.position = spot}));
    }
};

const Registration<Scalecontrols> scaleControls{"Scalecontrols"};
const Registration<TimerScript> timerScript{"TimerScript"};
const Registration<FarViewZone> farViewZone{"FarViewZone"};
const Registration<SplashZone> splashZone{"SplashZone"};

}  // namespace
}  // namespace ridgerun

// Small components of the older scenes that no other code refers to.

#include "gameplay/camera/SmoothFollowCs.h"
#include "legacy/gameplay3d/BodyTriggerCs.h"
#include "legacy/gameplay3d/Leveltarget.h"
#include "legacy/gameplay3d/OlderLevel.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/input/Input.h"
#include "platform/scene/Binding.h"
#include "platform/scene/Schema.h"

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

/// A trigger inside which the camera draws back, so that the landing of a high jump can be seen.
class FarViewZone final : public Behaviour {
    void onTriggerEnter3D(const Contact& contact) override { setFarView(contact, true); }
    void onTriggerExit3D(const Contact& contact) override { setFarView(contact, false); }
    static void setFarView(const Contact& contact, bool on) {
        if (contact.other.tag == "Frontwheel") SmoothFollowCs::mee->Islongview = on;
    }
};

/// A trigger whose object stands at the surface of the water, and which splashes where the rider goes in.
class SplashZone final : public Behaviour {
    void onTriggerEnter3D(const Contact& contact) override {
        if (!contact.other.get<BodyTriggerCs>()) return;
        const Vec3 spot{contact.other.position().x, object().position().y, 0};
        scene::destroyAfter(2, scene::instantiate("older/Splash", {.position = spot}));
    }
};

/// Lets a screen texture that no behaviour hit-tests run a binding.
class ScreenButton final : public Behaviour {
public:
    static void describe(Schema<ScreenButton>& schema) { schema.field("onClick", &ScreenButton::onClick); }

private:
    void onUpdate() override {
        if (input::pointerPressed() && object().get<ScreenTexture>()->hitTest(input::pointer())) onClick();
    }

    Binding onClick;
};

const Registration<Scalecontrols> scaleControls{"Scalecontrols"};
const Registration<TimerScript> timerScript{"TimerScript"};
const Registration<FarViewZone> farViewZone{"FarViewZone"};
const Registration<SplashZone> splashZone{"SplashZone"};
const Registration<ScreenButton> screenButton{"ScreenButton"};

}  // namespace
}  // namespace ridgerun

// Names that scenes of the older game carry, with little or no behaviour behind them.

#include "platform/render/Camera.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Describe.h"

namespace ridgerun {
namespace {

class camControlKran final : public Behaviour {
public:
    static void describe(Schema<camControlKran>& schema) { schema.field("gl", &camControlKran::gl); }

private:
    // Replaces whatever camera the field held before the start.
    void onStart() override { gl = Camera::main(); }

    Ref<Camera> gl;  ///< The camera over which the screen textures are drawn.
};

// Needs no `describe`, as it has no fields; it only logs what enters its trigger.
class came final : public Behaviour {
    void onTriggerEnter3D(const Contact& contact) override { log::debug("entered {}", contact.other.name); }
};

class checkController final : public Behaviour {
public:
    static void describe(Schema<checkController>& schema) {
        // A plain address instead of a member pointer, because the field is static.
        schema.field("gameObjectSelected", &gameObjectSelected);
    }

private:
    // Clears the selection for every instance, not just for the one that starts.
    void onStart() override { gameObjectSelected = {}; }

    // One selection shared by all instances.
    static inline Ref<Object> gameObjectSelected;
};

// A plain `Component` that overrides no callbacks: its two fields are described, but nothing here
// reads them.
class Cardrifting final : public Component {
public:
    static void describe(Schema<Cardrifting>& schema) {
        schema.field("Movepoints", &Cardrifting::Movepoints).field("Timetodrift", &Cardrifting::Timetodrift);
        // The class has no method of this name; only the name is handed over.
        describeIdle(schema, {"Makecardrift"});
    }

private:
    std::vector<Ref<Object>> Movepoints;
    float Timetodrift = 5;
};

// These two have neither fields nor methods, so their registrations below are all there is to
// them.
class groundhit final : public Component {};
class ReloadThisScene final : public Component {};

class ScoreManager final : public Component {
public:
    static void describe(Schema<ScoreManager>& schema) { describeIdle(schema, {"OnGui"}); }
};

// The classes are local to this file, so these objects tie them to their names. Renaming a class
// must leave its string as it is, or scenes that carry the name no longer match.
const Registration<camControlKran> cameraControl{"camControlKran"};
const Registration<came> zoneLogger{"came"};
const Registration<checkController> selection{"checkController"};
const Registration<Cardrifting> drifting{"Cardrifting"};
const Registration<groundhit> ground{"groundhit"};
const Registration<ReloadThisScene> reload{"ReloadThisScene"};
const Registration<ScoreManager> score{"ScoreManager"};

}  // namespace
}  // namespace ridgerun

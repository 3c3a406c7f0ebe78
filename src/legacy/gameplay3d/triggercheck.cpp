/*
 * Turns the zones that its object enters into events of the level: by tag it raises flags for a
 * time, handles the finish, saves a position or leaves the help level, and by name it grants a
 * boost. The timed flags are lowered by routines once their wait is over. The flags and the
 * position are static, so they are shared by all instances and onStart has to lower the two timed
 * ones.
 */
#include "legacy/gameplay3d/triggercheck.h"

#include "legacy/gameplay3d/Leveltarget.h"
#include "legacy/gameplay3d/Motorcycle_Controller.h"
#include "legacy/gameplay3d/OlderLevel.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {
const Registration<triggercheck> registration{"triggercheck"};
}

void triggercheck::describe(Schema<triggercheck>& schema) {
    schema.field("savepos", &savepos)
        .field("istriggered", &istriggered)
        .field("islongview", &islongview)
        .field("isground", &isground)
        .operation("Gotolevel1", &triggercheck::Gotolevel1)
        .operation("waitactivetrigger", &triggercheck::waitactivetrigger)
        .operation("waitforlongcam", &triggercheck::waitforlongcam);
}

void triggercheck::onStart() {
    frame::setTimeScale(1);
    istriggered = false;
    islongview = false;
}

void triggercheck::onTriggerEnter3D(const Contact& contact) {
    const Object& zone = contact.other;
    if (zone.tag == "Trigger") {
        run(waitactivetrigger(2));
        // The routine lowers this only after its wait, so raising it after the start is early
        // enough. A second "Trigger" entered 1 s after the first keeps the flag for just 1 s more,
        // because the first wait ends then.
        istriggered = true;
    } else if (zone.tag == "Longtrigger") {
        run(waitforlongcam());
        log::debug("troggered ppmg");
    } else if (zone.tag == "Finish" && !Motorcycle_Controller::crash) {
        // Reached only without a crash; a crashed bike that enters the finish gets neither this
        // nor the wait.
        scene::find("body trigger")->get<BoxCollider3D>()->setEnabled(false);
        run(waitactivetrigger(5));
    } else if (zone.tag == "Savepoint1") {
        savepos = zone.position();
    } else if (zone.tag == "Helpfinish") {
        leaveHelpLevel();
    }
    // Tested apart from the tags, so a zone named "Boost" may carry any of the tags above as well.
    if (zone.name == "Boost") Leveltarget::isboost = true;
}

void triggercheck::onCollisionStay3D(const Contact& contact) {
    // Set during the contact and not just at its start: on leaving one of two touching pieces of
    // ground the flag drops, and the contact with the other raises it again.
    if (contact.other.tag == "Ground") isground = true;
}

void triggercheck::onCollisionExit3D(const Contact& contact) {
    if (contact.other.tag == "Ground") isground = false;
}

void triggercheck::leaveHelpLevel() {
    // The load comes after 1 s, which leaves the fade its 0.01 + 0.5 = 0.51 s to finish first.
    after(1, &triggercheck::Gotolevel1);
    Leveltarget::isreset = true;
    tween::fadeTo(scene::find("Alpha"), 1, {.time = 0.5f, .delay = 0.01f, .ease = Ease::easeInExpo});
    olderLevel::parkControls();
}

void triggercheck::Gotolevel1() {
    scene::load("LEVEL1");
    cancel(&triggercheck::Gotolevel1);
}

Routine triggercheck::waitactivetrigger(float sec) {
    // In "LEVEL_USERS" the time scale stays as it is until the wait is over; elsewhere it is 1
    // from the start.
    if (scene::name() != "LEVEL_USERS") frame::setTimeScale(1);
    co_await seconds(sec);
    istriggered = false;
    frame::setTimeScale(1);
}

Routine triggercheck::waitforlongcam() {
    islongview = true;
    co_await seconds(3);
    islongview = false;
}

}  // namespace ridgerun

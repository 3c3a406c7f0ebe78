/*
 * Ends an older level when the front wheel crosses the line without a crash. The crossing starts
 * two timelines: `waitforblast` fires the fireworks and then loads the result scene of a built-in
 * level, while `lvlcomplete` asks `BodyTriggerCs` for the result of a test ride or user level.
 * Their tests of the scene name exclude each other, so a scene gets its result from just one of
 * them.
 */
#include "legacy/gameplay3d/Finishblast.h"

#include "legacy/gameplay3d/BodyTriggerCs.h"
#include "legacy/gameplay3d/Motorcycle_Controller.h"
#include "legacy/gameplay3d/OlderLevel.h"
#include "legacy/screens/OlderScreen.h"
#include "menus/older/Menu.h"
#include "platform/scene/Describe.h"

namespace ridgerun {
namespace {

const Registration<Finishblast> registration{"Finishblast"};

void fireVolley(const Object& spots) {
    olderLevel::spawnAtChildren(Template::load("FireworksEffect"), spots, 2);
}

}  // namespace

void Finishblast::describe(Schema<Finishblast>& schema) {
    schema.field("isfinished", &isfinished)
        .field("blastobj", &Finishblast::blastobj)
        .field("blastobj2", &Finishblast::blastobj2)
        .operation("lvlcomplete", &Finishblast::lvlcomplete)
        .operation("checklevelcomplete", &Finishblast::checklevelcomplete)
        .field("Targetobject", &Finishblast::Targetobject)
        .operation("waitforblast", &Finishblast::waitforblast);
    describeIdle(schema, {"Stoprecording"});
}

void Finishblast::onStart() {
    // May find nothing: the crossing checks for that and then merely leaves out the "Changeclip"
    // message.
    Targetobject = scene::find("Leveltarget");
    isfinished = false;
}

void Finishblast::onTriggerEnter3D(const Contact& contact) {
    if (contact.other.tag != "Frontwheel" || Motorcycle_Controller::crash) return;
    log::debug("TriggerChecking");
    isfinished = true;
    olderLevel::parkControls();
    run(waitforblast());
    if (Targetobject) Targetobject->send("Changeclip");
    after(3, &Finishblast::lvlcomplete);
}

Routine Finishblast::waitforblast() {
    // The waits add up: the volleys come 0.5 s and 1.25 s after the crossing, and the result scene
    // of a built-in level at 4.25 s.
    co_await seconds(0.5f);
    fireVolley(*blastobj);
    co_await seconds(0.75f);
    fireVolley(*blastobj2);
    co_await seconds(3);
    if (scene::name() != "LEVEL_USERS" && scene::name() != "LevelEditor") checklevelcomplete();
}

void Finishblast::checklevelcomplete() {
    // If `levelCount` were 30, level 30 would lead to "Gamewin" and level 29 to
    // "NewLevelComplete".
    scene::load(Menu::Levelnumber == olderScreen::levelCount ? "Gamewin" : "NewLevelComplete");
}

void Finishblast::lvlcomplete() {
    log::debug("{} finish blast is dailymode", log::flag(Menu::Isdialymode));
    // This runs after every crossing that counts, but in a built-in level neither branch applies
    // and it does nothing more than log.
    if (scene::name() == "LevelEditor") {
        BodyTriggerCs::mee->Levelcomplete();
    } else if (scene::name() == "LEVEL_USERS") {
        Menu::Isdialymode ? BodyTriggerCs::mee->Dailymodecompleted() : BodyTriggerCs::mee->Downloadedlevel();
    }
}

}  // namespace ridgerun

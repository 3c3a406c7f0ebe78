/*
 * Sorts what the rider's body touches into the end of the level, the finish zone, harmless things
 * and crashes. `reachEnd` records the end in static flags and schedules the result that suits the
 * scene, while a crash is recorded in `Motorcycle_Controller`, whose flag then silences further
 * contacts. `onStart` publishes the instance as `mee`, through which `Finishblast` asks for the
 * same results.
 */
#include "legacy/gameplay3d/BodyTriggerCs.h"

#include <algorithm>

#include "core/loading.h"
#include "editor/Crashsetup.h"
#include "editor/MainView.h"
#include "editor/tutorial/TutorialCheck.h"
#include "gameplay/camera/SmoothFollowCs.h"
#include "legacy/gameplay3d/Leveltarget.h"
#include "legacy/gameplay3d/Motorcycle_Controller.h"
#include "legacy/gameplay3d/OlderLevel.h"
#include "legacy/screens/Level_User.h"
#include "menus/older/Menu.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<BodyTriggerCs> registration{"BodyTriggerCs"};

constexpr float resultDelay = 3;
constexpr std::string_view harmlessTags[] = {"Coin", "Inventory", "Savepoint1"};
constexpr std::string_view harmlessNames[] = {"Head001", "Spine003", "LeftArm001", "RightArm001",
                                              "Savepoint1"};

// A match on either the tag or the name is enough, and it must be exact: a "Coin" tag passes
// whatever the object is called.
bool isHarmless(const Object& object) {
    return std::count(std::begin(harmlessTags), std::end(harmlessTags), object.tag) > 0 ||
           std::count(std::begin(harmlessNames), std::end(harmlessNames), object.name) > 0;
}

void showTutorialEnding() {
    // Shared by all three tweens, so they start together after half a second and are done 1.5 s
    // after the call.
    const tween::Options entrance{.time = 1, .delay = 0.5f};
    tween::moveTo(scene::find("tutorcompleteimage"), {.y = 0.352613f}, entrance);
    tween::moveTo(scene::find("createlvlyes"), {.y = 0.26f}, entrance);
    tween::fadeTo(scene::find("createAlpha"), 0.3f, entrance);
}

void hideControls() { olderLevel::showChildren(*scene::find("Controls"), false); }

}  // namespace

void BodyTriggerCs::describe(Schema<BodyTriggerCs>& schema) {
    schema.field("EditorlevelComplete", &EditorlevelComplete)
        .field("finish", &finish)
        .field("UserCreatedLevelComple", &UserCreatedLevelComple)
        .field("Islevelcompleted", &Islevelcompleted)
        .operation("Levelcomplete", &BodyTriggerCs::Levelcomplete)
        .operation("Dailymodecompleted", &BodyTriggerCs::Dailymodecompleted)
        .operation("Downloadedlevel", &BodyTriggerCs::Downloadedlevel)
        .field("mee", &mee)
        .operation("clickcontrol", &BodyTriggerCs::clickcontrol);
}

void BodyTriggerCs::onStart() {
    // Only these two flags are cleared for a new rider. `EditorlevelComplete` and
    // `UserCreatedLevelComple` are static too and keep the value that they had.
    Islevelcompleted = false;
    finish = false;
    mee = this;
}

void BodyTriggerCs::onUpdate() {
    if (input::pointerPressed()) clickcontrol(input::pointer());
}

void BodyTriggerCs::clickcontrol(Vec2 pos) {
    // `onUpdate` passes on presses from whatever scene it runs in, so the scene is checked first
    // and the button is looked for only in the tutorial.
    if (scene::name() != "TutorialScene" || !olderLevel::isHit("createlvlyes", pos)) return;
    TutorialCheck::inTutorialMoode = false;
    MainView::nowinTestMode = false;
    // If this stayed set, `onTriggerEnter3D` would take no body contact for a crash in the next
    // ride.
    EditorlevelComplete = false;
    loading::levelname = "LevelEditor";
    scene::load("Loading");
}

void BodyTriggerCs::onTriggerEnter3D(const Contact& contact) {
    const Object& other = contact.other;
    log::debug("{}  +++ lvl complete??", other.name);
    // Comes before the crash check, so a rider who has already crashed can still reach the end.
    // Outside "LEVEL_USERS" `reachEnd` sets `EditorlevelComplete`, which keeps this same contact
    // from counting as a crash further down.
    if (other.name == "LevelComplete_End" || other.name == "LevelComplete_End1") reachEnd();
    // Several parts of a falling body may touch the ground. While `crash` is set, the later
    // contacts stop here and `Leveltarget::count` goes up by one only.
    if (Motorcycle_Controller::crash) return;

    if (other.tag == "Finish") {
        finish = true;
        Motorcycle_Controller::isControllable = false;
    } else if (!EditorlevelComplete && !isHarmless(other)) {
        Motorcycle_Controller::crash = true;
        Leveltarget::count += 1;
        log::debug("Now Crash :: {}", other.name);
    }
}

void BodyTriggerCs::reachEnd() {
    log::debug("lvl complete??");
    Islevelcompleted = true;
    if (scene::name() == "LEVEL_USERS") {
        UserCreatedLevelComple = true;
        log::debug("{} is dailymode", log::flag(Menu::Isdialymode));
        // The result is chosen now and not when the delay ends, so a change of `Menu::Isdialymode`
        // within those three seconds has no effect on it.
        after(resultDelay,
              Menu::Isdialymode ? &BodyTriggerCs::Dailymodecompleted : &BodyTriggerCs::Downloadedlevel);
    } else {
        log::debug("LevelCompleted");
        EditorlevelComplete = true;
        after(resultDelay, &BodyTriggerCs::Levelcomplete);
    }
}

void BodyTriggerCs::Levelcomplete() {
    log::debug("tut completed 111  {}", log::flag(TutorialCheck::inTutorialMoode));
    // The flag alone is not enough: one left over from the tutorial must not hide the editor's result.
    if (TutorialCheck::isRunning()) return showTutorialEnding();
    // Needs a `MainView` whose `mee` is set. The tutorial has returned by now, so it gets neither
    // this panel nor the hiding of the controls.
    Object& result = *MainView::mee->NewlevelCompletesetup;
    result.setActive(true);
    olderLevel::showChildren(result, true);
    hideControls();
}

void BodyTriggerCs::Dailymodecompleted() {
    // Set before the load, so that it already holds when the result scene starts.
    Level_User::Isdailychallenge = true;
    scene::load("Userlevelcomplete");
}

void BodyTriggerCs::Downloadedlevel() {
    log::debug("BodyTrigger Downloadedlevel existing complete");
    Crashsetup::mee->NewlevelCompletesetup->setActive(true);
    Object& camera = *scene::find("Main Camera");
    // The follower is disabled before the camera is put at the origin, so that it cannot move it
    // away again.
    camera.getUpwards<SmoothFollowCs>()->setEnabled(false);
    camera.setPosition({});
    hideControls();
}

}  // namespace ridgerun

/*
 * Switches the editor scene between building a level and riding it, and moves the camera in both.
 * Saving, counting and the check against the size bound work from the shared list allobjs, so
 * pieces enter and leave through addToLevel and removeFromLevel. A test ride clones the bike at
 * the start marker and raises an event for the run's other code; going back destroys the clone and
 * raises the matching event. The scene opens paused while the camera glides in, until stopcamera
 * ends that. Glides are asked for through flags, which onUpdate acts on and a timer clears.
 */
#include "editor/MainView.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "core/fit/Guitexscale.h"
#include "editor/EditorScenes.h"
#include "editor/Editortarget.h"
#include "editor/pages/prevCreated.h"
#include "editor/panels/Inventory.h"
#include "editor/pieces/Catalogue.h"
#include "editor/store/LevelParser.h"
#include "editor/tools/MainCamera.h"
#include "editor/tools/PinchZoom.h"
#include "editor/tools/RTController.h"
#include "editor/tutorial/TutorialCheck.h"
#include "editor/tutorial/Tutorialhelp.h"
#include "gameplay/bike/RBike.h"
#include "gameplay/camera/SmoothFollowCs.h"
#include "gameplay/run/LevelsManager.h"
#include "legacy/gameplay3d/Finishblast.h"
#include "legacy/gameplay3d/Leveltarget.h"
#include "legacy/gameplay3d/Motorcycle_Controller.h"
#include "legacy/gameplay3d/triggercheck.h"
#include "menus/older/Menu.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/scene/Describe.h"
#include "platform/settings/SettingsStore.h"
#include "platform/time/Frame.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {

const Registration<MainView> registration{"MainView"};

constexpr float introSeconds = 3.5f;
constexpr float introRate = 2;
constexpr Vec3 introGoal{22, 10, -20};
constexpr Vec3 olderTutorialIntroGoal{-3.8f, -2.9f, -14.6f};
constexpr Vec3 editPosition{20, 10, -20};
constexpr Vec3 editAngles{20, 0, 0};
constexpr Vec3 tutorialLevelEnd{48.5f, -4.03f, 0};

constexpr float glideSeconds = 0.5f;
constexpr float glideRate = 10;
constexpr Vec2 viewOfFinish{-20, 10};  ///< From the finishing point to the camera.

constexpr float usualView = 60;
constexpr float viewStep = 0.2f;
constexpr float sizeStep = 0.1f;
constexpr float farthestZoomIn = -60;  ///< The camera's z.

/// The older result's camera circles the finish until it is wanted.
void stopOlderResultCamera() {
    // Switches off the behaviours and the camera on the object; components of other kinds keep
    // their state.
    for (const auto& part : scene::find("Completecamera")->components()) {
        if (part->asBehaviour() || dynamic_cast<Camera*>(part.get())) part->setEnabled(false);
    }
}

}  // namespace

void MainView::describe(Schema<MainView>& schema) {
    schema.field("mee", &mee)
        .field("allobjs", &allobjs)
        .field("nowinTestMode", &nowinTestMode)
        .field("selctedoneobj", &selctedoneobj)
        .field("OjbDragging", &OjbDragging)
        .field("closeBtnBox", &closeBtnBox)

        .field("originalBikeRef", &MainView::originalBikeRef)
        .field("originalBike", &MainView::originalBike)
        .field("camref", &MainView::camref)
        .field("rideLens", &MainView::rideLens)
        .field("makeCameMove", &MainView::makeCameMove)
        .field("isloaded", &MainView::isloaded)
        .field("NewlevelCompletesetup", &MainView::NewlevelCompletesetup)
        .field("overBoundNotice", &MainView::overBoundNotice)
        .field("testSceneBtn", &MainView::testSceneBtn)
        .field("editSceneBtn", &MainView::editSceneBtn)
        .field("startPointBtn", &MainView::startPointBtn)
        .field("endPointBtn", &MainView::endPointBtn)
        .field("Lowestvaluey", &MainView::Lowestvaluey)
        .field("isStart", &MainView::isStart)
        .field("isEnd", &MainView::isEnd)
        .field("canZoomIn", &MainView::canZoomIn)
        .field("canZoomOut", &MainView::canZoomOut)
        .field("playareaSound", &MainView::playareaSound)
        .field("deleteStyl", &MainView::deleteStyl)
        .field("iscrashed", &MainView::iscrashed)
        .field("lv1", &MainView::lv1)
        .field("lv2", &MainView::lv2)
        .field("lv3", &MainView::lv3)
        .field("lv4", &MainView::lv4)
        .field("dummyBike", &MainView::dummyBike)
        .field("Startposition", &MainView::Startposition)
        .field("camStartPos", &MainView::camStartPos)
        .operation("gotoTestScene", &MainView::gotoTestScene)
        .operation("gotoEditScene", &MainView::gotoEditScene)
        .operation("EditMode", &MainView::EditMode)
        .operation("gotoStartPoint", &MainView::gotoStartPoint)
        .operation("gotoEndPoint", &MainView::gotoEndPoint)
        .operation("ZoomIn", &MainView::ZoomIn)
        .operation("ZoomOut", &MainView::ZoomOut)
        .operation("ZoomInStarts", &MainView::ZoomInStarts)
        .operation("ZoomInEnds", &MainView::ZoomInEnds)
        .operation("ZoomOutStarts", &MainView::ZoomOutStarts)
        .operation("ZoomOutEnds", &MainView::ZoomOutEnds)
        .operation("FitToScreen", &MainView::FitToScreen)
        .operation("LowestValue", &MainView::LowestValue)
        .operation("checkLevels", &MainView::checkLevels)
        .operation("stopcamera", &MainView::stopcamera)
        .operation("switchButtons", &MainView::switchButtons)
        .operation("Makefalse", &MainView::Makefalse)
        .operation("IsSizeLimitsCrossed", &MainView::IsSizeLimitsCrossed)
        .operation("resetBike", &MainView::resetBike);
    describeIdle(schema, {"StopGPlus", "Setfalling", "Resetfalling"});
}

// The three marks serve different readers: LowestValue finds pieces by the tag, saving and
// counting use allobjs, and the tool has its own list.
void MainView::addToLevel(Object& piece) {
    piece.tag = "Inventory";
    allobjs->emplace_back(piece);
    RTController::InventortList->emplace_back(piece);
}

// The entry leaves the list before showStanding looks at the level, so the piece no longer counts.
// Taking away the piece that was one too many therefore frees a held level at once.
void MainView::removeFromLevel(Object& piece) {
    std::erase(*allobjs, Ref<Object>{piece});
    piece.destroy();
    showStanding();
}

std::size_t MainView::pieceCount() {
    // Empty references are taken off the size: five entries of which two are empty count as 3.
    return allobjs->size() - std::count(allobjs->begin(), allobjs->end(), Ref<Object>{});
}

// A piece is reduced to its name, x, y and its turn about z, so depth and other turns are not
// kept. Empty references are skipped.
LevelDocument MainView::levelInEditor() {
    LevelDocument level{.theme = Menu::skyboxnumber, .length = Menu::lvldistance};
    for (const auto& piece : *allobjs) {
        if (piece)
            level.pieces.push_back({piece->name, piece->position().x, piece->position().y, piece->euler().z});
    }
    return level;
}

void MainView::showStanding() {
    // No edit takes a level past the bound, so only one that was opened over it needs looking at again.
    if (mee && mee->heapHeld && levelInEditor().standing() != LevelDocument::Standing::overBound)
        mee->letGoOfHeap();
}

// Only the colliders go, so the pieces can still be seen and deleted. gotoTestScene refuses a
// level over the bound, so none is ridden in this state.
void MainView::holdHeap() {
    heapHeld = true;
    if (overBoundNotice) overBoundNotice->setActive(true);
    for (const auto& piece : *allobjs) {
        if (!piece) continue;
        for (const auto& collider : piece->allInTree<Collider2D>(Among::all)) collider->setEnabled(false);
    }
}

void MainView::letGoOfHeap() {
    // Cleared before any piece is removed: removeFromLevel calls showStanding, which would
    // otherwise find the level within the bound and enter this method again.
    heapHeld = false;
    if (overBoundNotice) overBoundNotice->setActive(false);
    // Every piece is about to be destroyed, so the tool must not go on holding one.
    if (RTController::instance) RTController::instance->dropSelection();
    // Made anew, as the pieces of any level are when it opens.
    const LevelDocument level = levelInEditor();
    // Walks a copy, because removeFromLevel erases from allobjs and would upset a loop over the
    // list itself. The level was read beforehand, since the list is empty of pieces afterwards.
    for (const auto& piece : std::vector{*allobjs}) {
        if (piece) removeFromLevel(*piece);
    }
    for (const auto& [name, x, y, angle] : level.pieces) addToLevel(catalogue::create(name, {x, y}, angle));
}

void MainView::onCreate() {
    // The flag is static, so a scene left in the middle of a ride would otherwise open in test
    // mode.
    nowinTestMode = false;
    if (isloaded) {
        stopOlderResultCamera();
        editorScenes::placeLevelEnd();
        // Comes after placeLevelEnd, so that the tutorial's fixed place wins over the one worked
        // out from the length.
        if (Tutorialhelp::isRunning()) editorScenes::levelEnd()->setPosition(tutorialLevelEnd);
    }
    if (AdManager::instance) {
        AdManager::instance->RunActions(AdManager::PageType::InGame, LevelsManager::levelToLoad, 0);
    }
}

void MainView::onStart() {
    // Holds off zooming and the mode buttons during the opening glide; stopcamera lifts it after
    // 3.5 seconds.
    Editortarget::ispaused = true;
    after(introSeconds, &MainView::stopcamera);
    Startposition = scene::find("Startpoint")->position();
    for (const auto& control : scene::find("Playarecontrols")->children()) {
        Guitexscale::fit(*control->get<ScreenTexture>());
    }
    if (prevCreated::lvledit) {
        log::debug(" main menu level editor");
        LevelParser::loadMyObjectsAfterSceneLoad();
    }
    mee = this;
    // Has to follow the loading above, because the standing is judged by the pieces already in
    // allobjs.
    if (levelInEditor().standing() == LevelDocument::Standing::overBound) holdHeap();
    checkLevels();
    setFollowing(false);
    dummyBike = editorScenes::startMarker();
    camStartPos = object().position();
    scene::find("spublish")->get<ScreenTexture>()->setEnabled(false);
    after(1, &MainView::switchButtons);
}

// Reads the setting from its end: "5_6_7" gives lv1 "7", lv2 "6" and lv3 "5", and lv4 stays as it
// was. Of more than four parts, the earliest are ignored.
void MainView::checkLevels() {
    const std::string setting = SettingsStore::getString("lastlevel");
    auto entries = strings::split(setting, '_');
    for (std::string* level : {&lv1, &lv2, &lv3, &lv4}) {
        if (entries.empty()) return;
        *level = entries.back();
        entries.pop_back();
    }
}

void MainView::onUpdate() {
    // The exchange lets one crash start one resetBike, although crash stays set over many frames
    // until that routine clears it.
    if (Motorcycle_Controller::crash && !std::exchange(iscrashed, true)) run(resetBike());

    // Glides to the start and the finish keep this depth and move the camera in x and y alone.
    const float z = object().position().z;
    if (makeCameMove)
        glideTowards(TutorialCheck::isRunning() ? olderTutorialIntroGoal : introGoal, introRate);
    if (isStart) glideTowards({Vec2{Startposition}, z}, glideRate);
    if (isEnd) glideTowards({Vec2{scene::find("Finishingpoint")->position()} + viewOfFinish, z}, glideRate);
}

void MainView::onGui() {
    if (RTController::selectedObject) {
        const Vec2 screen = display::size();
        // Both sides are taken from the width, which keeps the button square: a screen of 1000 by
        // 500 gives a box at 930, 250 with sides of 70.
        closeBtnBox = {0.93f * screen.x, 0.5f * screen.y, 0.07f * screen.x, 0.07f * screen.x};
        // Only the look: the tool deletes as soon as the press lands.
        if (gui::button(closeBtnBox, "", deleteStyl, "Delete")) log::debug("Deleted");
        // A selection raises the testing flag outside a ride too, which keeps switchButtons from
        // offering the test button. The other branch leaves a ride alone, or the flag set by
        // gotoTestScene would be cleared at the next drawing.
        selctedoneobj = Inventory::IsTestingModeEnabled = true;
    } else if (!nowinTestMode) {
        selctedoneobj = Inventory::IsTestingModeEnabled = false;
    }
}

// Modes.

void MainView::stopcamera() {
    makeCameMove = false;
    Editortarget::ispaused = false;
    // The check at one second finds the editor paused for the opening, and hides both.
    showModeButtons();
}

// Plain editing shows the test button and a ride shows the edit button. When busy and mustWait
// both hold, as with a selected piece, a crash or a pause, neither is shown.
void MainView::switchButtons() {
    const bool busy = Inventory::IsTestingModeEnabled || nowinTestMode || Editortarget::ispaused;
    const bool mustWait = selctedoneobj || TutorialCheck::isRunning() || iscrashed ||
                          Editortarget::ispaused || Finishblast::isfinished;
    testSceneBtn->setActive(!busy);
    editSceneBtn->setActive(busy && !mustWait);
}

// Goes by nowinTestMode alone, so callers set the mode before they call.
void MainView::showModeButtons() {
    testSceneBtn->setActive(!nowinTestMode);
    editSceneBtn->setActive(nowinTestMode);
}

void MainView::showPointButtons(bool start, bool end) {
    startPointBtn->setActive(start);
    endPointBtn->setActive(end);
}

// The editing and following scripts both sit on this object, and just one of them is enabled at a
// time. With no rideLens, camref keeps drawing in both modes.
void MainView::setFollowing(bool following) {
    object().get<MainCamera>()->setEnabled(!following);
    object().get<SmoothFollowCs>()->setEnabled(following);
    if (!rideLens) return;
    rideLens->setActive(following);
    camref->setEnabled(!following);
}

void MainView::gotoTestScene() {
    // Refused before anything has changed, so the editor simply stays in editing.
    if (levelInEditor().standing() == LevelDocument::Standing::overBound)
        return editorScenes::tell(editorScenes::thinOutFirst);
    setFollowing(true);
    Inventory::IsTestingModeEnabled = nowinTestMode = true;
    originalBike = scene::clone(*originalBikeRef, {.position = dummyBike->position()});
    log::debug("bike got Initialized when Test mode enabled");
    // The set it is cloned from is inactive, so the copy has to be woken.
    originalBike->setActive(true);
    camref->orthographic = false;
    showModeButtons();
    showPointButtons(false, false);

    log::debug("TestMode");
    // Raised once the mode is set and the bike exists. LevelEditorController answers by clearing
    // the last ride's result and save point.
    IsTestingModeEvent.raise();
    AudioSource& music = *object().get<AudioSource>();
    // The clip is set even when music is muted; at() throws if the list has fewer than two.
    music.clip = playareaSound.at(1);
    if (!SoundManager::ismutemusic) music.play();
    Leveltarget::ResetTimer();
    RTController::selectedObject = {};
    Finishblast::isfinished = false;
    Tutorialhelp::advance();
}

void MainView::gotoEditScene() {
    EditMode();
    object().get<AudioSource>()->stop();
    // resetBike reads this place, so a checkpoint from the ride just left does not carry over to
    // the next one.
    triggercheck::savepos = dummyBike->position();
}

void MainView::EditMode() {
    log::debug(" aa hiding ??");
    // Cleared first, because showModeButtons below reads the mode and a resetBike still in its
    // wait must find the ride over, or it would put a bike into the editor.
    Inventory::IsTestingModeEnabled = nowinTestMode = false;
    setFollowing(false);
    object().setPosition(editPosition);
    object().setEuler(editAngles);
    removeBike();
    dummyBike->setActive(true);

    log::debug("EditMode");
    showModeButtons();
    showPointButtons(false, true);
    Leveltarget::ResetTimer();
    IsEditorModeEvent.raise();
}

void MainView::removeBike() {
    // A crash has taken the set apart, and the end of its slow motion goes with it.
    if (RBike::obj) RBike::obj->ClearBikeSet();
    // A pause holds time still, so the normal rate is not restored while one is on.
    if (!Editortarget::ispaused) frame::setTimeScale(1);
    if (originalBike) originalBike->destroy();
    if (SoundManager::obj) SoundManager::obj->stopBikeSound();
}

Routine MainView::resetBike() {
    co_await seconds(1);
    // Cleared even if the ride was left during the wait, or onUpdate would not notice the next
    // crash.
    Motorcycle_Controller::crash = iscrashed = false;
    if (!Inventory::IsTestingModeEnabled) co_return;

    removeBike();
    log::debug("bike got Initialized when Reset");
    const Vec3 checkpoint = triggercheck::savepos;
    // A zero vector stands for no checkpoint and gives the marker's place, while a stored 35, 2, 0
    // is used as it is. The rotation is the marker's in both cases.
    const Vec3 position = checkpoint == Vec3{0} ? dummyBike->position() : checkpoint;
    originalBike = scene::instantiate("modified_ozt5_3_orgnew",
                                      {.position = position, .rotation = dummyBike->rotation()});
}

void MainView::LowestValue() {
    // Starting from the low ground keeps the result from rising above it. If that were -6, pieces
    // at 3 and -9 would give -9, and pieces at 3 and 1 would give -6.
    Lowestvaluey = editorScenes::lowGround;
    log::debug(" coming after save??? ");
    for (const auto& piece : scene::allTagged("Inventory"))
        Lowestvaluey = std::min(Lowestvaluey, piece->position().y);
    log::debug("lowesvalue is :: {}", Lowestvaluey);
    editorScenes::placeFallCatcherBelow(Lowestvaluey);
}

// The camera.

void MainView::glideTowards(Vec3 goal, float rate) {
    // The share covered is rate times frame time: at rate 10 and 0.02 seconds, a fifth of the way
    // left. The step shrinks as the goal nears, so glides are ended by a timer and not by arrival.
    object().setPosition(blend(object().position(), goal, rate * frame::delta()));
}

bool MainView::beginGlide(bool& glide) {
    if (Editortarget::ispaused && nowinTestMode) return false;
    // Drops the other glide and its pending stop. Otherwise a glide begun 0.3 seconds after
    // another would be cut off after 0.2 by the first one's timer. The flag is set afterwards,
    // since this clears both.
    Makefalse();
    glide = true;
    // Offers the opposite point: on the way to the end the start button shows, and the other way
    // round.
    showPointButtons(isEnd, isStart);
    after(glideSeconds, &MainView::Makefalse);
    return true;
}

void MainView::gotoEndPoint() {
    if (beginGlide(isEnd)) Tutorialhelp::reach(Tutorialhelp::sawEnd);
}

void MainView::gotoStartPoint() {
    // Tutorialhelp::Obj is used only while the tutorial runs, and a refused glide does not count
    // as a step.
    if (!beginGlide(isStart) || !Tutorialhelp::isRunning()) return;
    Tutorialhelp::reach(Tutorialhelp::sawStart);
    Tutorialhelp::Obj->enableTestButton();
}

void MainView::Makefalse() {
    isStart = isEnd = false;
    // Only its own calls: the end of the opening must still come, or the editor would stay paused.
    cancel(&MainView::Makefalse);
}

bool MainView::IsSizeLimitsCrossed() { return confineToButtonZoom(*camref); }

void MainView::zoomBy(float steps) {
    // Both values change, so the zoom works in perspective and orthographic view alike. One step
    // in from 60 gives a field of view of 59.8.
    camref->fieldOfView += steps * viewStep;
    camref->orthographicSize += steps * sizeStep;
}

void MainView::ZoomIn() {
    if (IsSizeLimitsCrossed() || Editortarget::ispaused || !canZoomIn || !TutorialCheck::allowsZoom()) return;
    // Zooming by hand ends a glide that is still running. The tutorial is told further down, once
    // the step is sure to be taken.
    isStart = isEnd = false;
    if (object().position().z <= farthestZoomIn) return;
    TutorialCheck::noteZoomIn();
    zoomBy(-1);
}

void MainView::ZoomOut() {
    if (IsSizeLimitsCrossed() || Editortarget::ispaused || !canZoomOut) return;
    isStart = isEnd = false;
    if (!TutorialCheck::allowsZoom()) return;
    // During the older tutorial a camera behind its opening goal takes double steps: at z -20 one
    // call widens the view by 0.4, at z -10 by 0.2.
    zoomBy(TutorialCheck::isRunning() && object().position().z < olderTutorialIntroGoal.z ? 2 : 1);
}

void MainView::FitToScreen() {
    if (!Editortarget::ispaused) camref->fieldOfView = usualView;
}

}  // namespace ridgerun

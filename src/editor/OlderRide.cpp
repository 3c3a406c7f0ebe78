/*
 * Sets the editor scene up for a ride on the older bike and clears it away afterwards. Each late
 * update compares the bike's presence with the last known state, calls begin or end on a change,
 * and keeps the controls and clock current in between.
 */
#include "editor/OlderRide.h"

#include "editor/EditorScenes.h"
#include "editor/MainView.h"
#include "editor/pieces/CollisionConverter.h"
#include "gameplay/bike/RBike.h"
#include "legacy/gameplay3d/BodyTriggerCs.h"
#include "legacy/gameplay3d/Finishblast.h"
#include "legacy/gameplay3d/Leveltarget.h"
#include "legacy/gameplay3d/Motorcycle_Controller.h"
#include "legacy/gameplay3d/OlderLevel.h"
#include "platform/gui/ScreenText.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<OlderRide> registration{"OlderRide"};

void makePiecesSolid() {
    // Empty references and pieces without a converter are passed over.
    for (const Ref<Object>& piece : *MainView::allobjs) {
        const auto converter = piece ? piece->get<CollisionConverter>() : nullptr;
        if (converter) converter->ConvertCollisionTo3D();
    }
}

}  // namespace

void OlderRide::describe(Schema<OlderRide>& schema) {
    schema.field("fittings", &OlderRide::fittings)
        .field("Score", &OlderRide::Score)
        .field("clock", &OlderRide::clock);
}

// Brings the scene to its resting state, with controls parked and the clock blank, before any bike
// appears.
void OlderRide::onStart() { end(); }

void OlderRide::onLateUpdate() {
    const bool isBikeHere = static_cast<bool>(BodyTriggerCs::mee);
    // The exchange stores the new state and yields the old one, so begin and end run once per
    // change and not every frame.
    if (std::exchange(isRiding, isBikeHere) != isBikeHere) isBikeHere ? begin() : end();
    if (isRiding) followRide();
}

void OlderRide::begin() {
    if (RBike::obj) RBike::obj->ClearBikeSet();
    makePiecesSolid();
    olderLevel::showChildren(*scene::find("Controls"), true);
    Leveltarget::Scoretoassign = Score;
    if (fittings) fitted = scene::instantiate(fittings, {.position = editorScenes::levelEnd()->position()});
}

void OlderRide::end() {
    olderLevel::parkControls();
    Finishblast::isfinished = false;
    // Also reached from onStart, when nothing has been fitted yet, hence the test below.
    clock->text.clear();
    // A finish that was about to show its result goes with them.
    if (fitted) fitted->destroy();
}

void OlderRide::followRide() {
    const bool isOver =
        !Motorcycle_Controller::isControllable || Finishblast::isfinished || BodyTriggerCs::Islevelcompleted;
    // Decided anew each frame, so the controls come back by themselves once none of the three
    // conditions holds.
    isOver ? olderLevel::parkControls() : olderLevel::returnControls();
    clock->text = isOver ? "" : Leveltarget::readClock(0);
}

}  // namespace ridgerun

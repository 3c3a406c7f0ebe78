/*
 * Walks the player through a chain of steps held in the static `HelpCount`, with static functions
 * acting on the one object in `mee`. Some answer whether an action is allowed, others take note of
 * what was done, and both kinds may turn to another step and change the page, arrow and guides.
 * `isAt` is false unless the tutorial runs, so `mee` is set in each branch that dereferences it.
 */
#include "editor/tutorial/TutorialCheck.h"

#include "editor/MainView.h"
#include "editor/tools/RTController.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/render/Texture.h"
#include "platform/scene/Describe.h"

namespace ridgerun {
namespace {

const Registration<TutorialCheck> registration{"TutorialCheck"};

/// What the player is asked to do.
enum Step {
    // The order matters: the number picks the step's page in `allTextures`, from 0 here to 10 for
    // `ride`, and `allowsZoom` compares by it.
    makeFirst,
    moveFirst,
    tapOn,
    pan,
    makeSecond,
    fitSecond,
    tapAgain,
    moveThird,
    deleteThird,
    zoom,
    ride
};

}  // namespace

void TutorialCheck::describe(Schema<TutorialCheck>& schema) {
    schema.field("inTutorialMoode", &inTutorialMoode)
        .field("HelpCount", &HelpCount)
        .field("helpArrow", &TutorialCheck::helpArrow)
        .field("MainPopUp", &TutorialCheck::MainPopUp)
        .field("allTextures", &TutorialCheck::allTextures)
        .field("Arrowdirection", &TutorialCheck::Arrowdirection)
        .field("planess", &TutorialCheck::planess)
        .field("mee", &mee)
        .field("Deadpoint", &Deadpoint);
    describeReading(schema, "ObjecttoSelect", [](TutorialCheck&) {
        return std::vector<std::string>(ObjecttoSelect.begin(), ObjecttoSelect.end());
    });
}

void TutorialCheck::onStart() {
    // The step is static and outlives the object, so a new visit to the scene has to start it
    // over.
    mee = this;
    inTutorialMoode = true;
    HelpCount = makeFirst;
}

// At `makeFirst`, "Curve90" gives true and turns to `moveFirst`, while another name falls to the
// last branch and gives false. When the tutorial is not running no `isAt` holds, and that same
// branch gives true.
bool TutorialCheck::allowCreation(std::string_view name) {
    if (isAt(makeFirst) && name == ObjecttoSelect[0]) {
        mee->turnTo(moveFirst);
        mee->showArrow({0.542f, 0.62f}, 2);
    } else if (isAt(makeSecond) && name == ObjecttoSelect[1]) {
        mee->turnTo(fitSecond);
        mee->showArrow({0.87f, 0.3f});
        mee->showOnlyGuide(1);
    } else if (isAt(moveThird) && name == ObjecttoSelect[2]) {
        mee->showArrow({0.6f, 0.5f}, 1);
        mee->showOnlyGuide(2);
    } else {
        return !isRunning();
    }
    return true;
}

bool TutorialCheck::allowDeletion() {
    if (!awaitsDeletion()) return !isRunning();
    mee->turnTo(zoom);
    mee->showArrow({0.29f, -0.01f}, 1);
    mee->showOnlyGuide({});
    return true;
}

bool TutorialCheck::awaitsDeletion() { return isAt(deleteThird); }

bool TutorialCheck::keepsSelection() {
    return isAt(moveFirst) || isAt(fitSecond) || isAt(moveThird) || isAt(deleteThird);
}

// At `makeFirst` even an empty reference passes. After that a piece passes only by its name in its
// own step, so during `tapOn` or `pan` nothing can be worked on.
bool TutorialCheck::allowsWorkOn(const Ref<Object>& piece) {
    if (!isRunning() || isAt(makeFirst)) return true;
    if (!piece) return false;
    if (isAt(fitSecond)) log::debug("{} aaaaaaaaaa", piece->name);
    return (isAt(moveFirst) && piece->name == ObjecttoSelect[0]) ||
           (isAt(fitSecond) && piece->name == ObjecttoSelect[1]) ||
           (isAt(moveThird) && piece->name == ObjecttoSelect[2]);
}

bool TutorialCheck::allowsZoom() { return !isRunning() || HelpCount >= zoom; }

void TutorialCheck::noteDrag() {
    if (isRunning()) mee->helpArrow->setEnabled(false);
}

// The else-if chain lets one release pass at most one step: letting go of the first piece at (5,
// -5) turns to `tapOn`, and it takes another release to get past that. Letting go at (5, -4) is
// out of bounds and changes nothing.
void TutorialCheck::noteRelease(const Object& gizmo) {
    const Vec3 at = gizmo.position();
    if (isAt(moveFirst) && at.x >= 4.5f && at.x <= 6.6f && at.y >= -5.7f && at.y <= -4.5f) {
        log::debug(" objectmatched  ");
        mee->turnTo(tapOn);
        mee->showArrow({0.67f, 0.62f}, 0);
    } else if (isAt(tapOn)) {
        mee->turnTo(pan);
        mee->helpArrow->setEnabled(false);
    } else if (isAt(fitSecond) && at.x >= 16 && at.y <= -3.2f && gizmo.localEuler().z > 16) {
        log::debug("entering  ");
        mee->turnTo(tapAgain);
    } else if (isAt(tapAgain)) {
        mee->turnTo(zoom);
        mee->showArrow({0.3f, -0.01f}, 1);
        mee->planess.at(2)->setActive(false);
        // The reference is emptied before the removal, so the delete button is not left with this
        // piece as its target.
        if (const auto piece = std::exchange(RTController::selectedObject, {}))
            MainView::removeFromLevel(*piece);
    } else if (isAt(moveThird) && at.x >= 6.5f && at.y <= 0) {
        mee->turnTo(deleteThird);
        mee->showArrow({0.9f, 0.5f}, 0);
    }
}

bool TutorialCheck::notePan() {
    if (!isAt(pan)) return false;
    HelpCount = makeSecond;
    mee->showArrow({0.27f, 0.71f});
    return true;
}

void TutorialCheck::noteZoomIn() {
    if (!isAt(zoom)) return;
    mee->turnTo(ride);
    mee->showArrow({0.71f, -0.01f}, 1);
    mee->planess.at(2)->setActive(false);
}

void TutorialCheck::turnTo(int step) {
    HelpCount = step;
    showPage();
}

void TutorialCheck::showPage() { MainPopUp->texture = allTextures.at(HelpCount); }

// Without a picture the arrow keeps the one it had.
void TutorialCheck::showArrow(Vec2 position, std::optional<int> picture) {
    helpArrow->setEnabled(true);
    helpArrow->object().setPosition({position, 0});
    if (picture) helpArrow->texture = Arrowdirection.at(*picture);
}

// An empty guide equals no index and so hides every plane; 1 shows `planess[1]` alone.
void TutorialCheck::showOnlyGuide(std::optional<std::size_t> guide) {
    for (std::size_t i = 0; i < planess.size(); ++i) planess[i]->setActive(i == guide);
}

}  // namespace ridgerun

/*
 * Leads from the user-level page to the editor, the tutorial, the two level lists and back to the
 * menu. Its own panel is closed before another one opens, and `CloseLists` opens it again. What
 * the next scene needs to know is left in static fields before that scene is loaded, and the lists
 * are reached through their static `mee`.
 */
#include "editor/pages/UserLevels_KN.h"

#include "core/loading.h"
#include "editor/EditorScenes.h"
#include "editor/pages/LevelLists.h"
#include "editor/pages/SliderControlVertical.h"
#include "editor/pages/prevCreated.h"
#include "editor/tutorial/Tutorialhelp.h"
#include "menus/Menu_Kovrin.h"
#include "menus/selection/SelectWorld_KN.h"
#include "platform/scene/Schema.h"
#include "platform/ui/ScrollBar.h"

namespace ridgerun {
namespace {
const Registration<UserLevels_KN> registration{"UserLevels_KN"};
}

void UserLevels_KN::describe(Schema<UserLevels_KN>& schema) {
    schema.inherit<AnimatedPage>()
        .field("menuScriptRef", &UserLevels_KN::menuScriptRef)
        .field("woldselectionRef", &UserLevels_KN::woldselectionRef)
        .field("userLevelsPop", &UserLevels_KN::userLevelsPop)
        .field("createPop1", &UserLevels_KN::createPop1)
        .field("downloadPop", &UserLevels_KN::downloadPop)
        .field("scroll", &UserLevels_KN::scroll)
        .field("scroll2", &UserLevels_KN::scroll2)
        .operation("Open", &UserLevels_KN::Open)
        .operation("Close", &UserLevels_KN::Close)
        .operation("OpenMenu", &UserLevels_KN::OpenMenu)
        .operation("OpenWorldSelection", &UserLevels_KN::OpenWorldSelection)
        .operation("CreateLevel", &UserLevels_KN::CreateLevel)
        .operation("OpenTutorial", &UserLevels_KN::OpenTutorial)
        .operation("OpenCreatedLvlPop", &UserLevels_KN::OpenCreatedLvlPop)
        .operation("OpenDownloadedLevels", &UserLevels_KN::OpenDownloadedLevels)
        .operation("CloseLists", &UserLevels_KN::CloseLists)
        .operation("closeuserlevelpop", &UserLevels_KN::closeuserlevelpop)
        .operation("SetScrolValToStart", &UserLevels_KN::SetScrolValToStart);
}

void UserLevels_KN::Open() {
    userLevelsPop->setActive(true);
    // The first and third groups slide in from opposite sides on the y axis, while the second
    // grows in place with a delay between its items.
    slideIn(objectsType1, {0, val}, {.time = 1});
    growIn(objectsType2, {.delay = 0.3f, .stagger = 0.2f});
    slideIn(objectsType3, {0, -val}, {.stagger = 0.3f});
    // Both scroll bars are reset half a second later, while the first group, which takes a second,
    // is still sliding.
    after(0.5f, &UserLevels_KN::SetScrolValToStart);
    Menu_Kovrin::IsMultiPlayer = false;
}

void UserLevels_KN::Close() { userLevelsPop->setActive(false); }

void UserLevels_KN::OpenMenu() {
    Close();
    menuScriptRef->Open(0);
}

void UserLevels_KN::OpenWorldSelection() {
    Close();
    woldselectionRef->Open();
}

void UserLevels_KN::CreateLevel() {
    // A new level must not inherit the code of one edited earlier, or saving it would overwrite
    // that level.
    prevCreated::lvledit = false;
    loading::LoadTheLevel(editorScenes::editor);
}

void UserLevels_KN::OpenTutorial() {
    // Set before `CreateLevel` starts the load, so that the request is in place when the editor
    // scene comes up.
    Tutorialhelp::isRequested = true;
    CreateLevel();
}

void UserLevels_KN::OpenCreatedLvlPop() {
    Close();
    // The panel is activated before the list is used. The list's `onCreate` has to have run by
    // then, since it sets `mee` and clears the flag that would stop the tiles from being built.
    createPop1->setActive(true);
    SlidercreatelvlControlHorizontal::mee->setCreatedItems();
}

void UserLevels_KN::OpenDownloadedLevels() {
    Close();
    downloadPop->setActive(true);
    SliderControlHorizontal::mee->setDownloadedItems();
}

// Hides both panels, so it needn't know which one was open, and then plays the opening animation
// again.
void UserLevels_KN::CloseLists() {
    createPop1->setActive(false);
    downloadPop->setActive(false);
    Open();
}

void UserLevels_KN::closeuserlevelpop() {
    // Needs a board that has already started, because `mee` is set in its `onStart`. The static
    // flag is cleared along with the panel to keep the two in step.
    SliderControlVertical::mee->levelBoard->setActive(false);
    SliderControlVertical::levelboardopened = false;
}

void UserLevels_KN::SetScrolValToStart() {
    scroll->setValue(0);
    scroll2->setValue(0);
}

}  // namespace ridgerun

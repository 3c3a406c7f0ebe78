#pragma once

#include "menus/AnimatedPage.h"

namespace ridgerun {

class Menu_Kovrin;
class ScrollBar;
class SelectWorld_KN;

/// The menu's way to the editor, its tutorial and the lists of user levels.
class UserLevels_KN final : public AnimatedPage {
public:
    static void describe(Schema<UserLevels_KN>& schema);

    UserLevels_KN() : AnimatedPage(1000) {}

    void Open();
    void Close();
    void OpenMenu();
    void OpenWorldSelection();

    void CreateLevel();
    void OpenTutorial();
    void OpenCreatedLvlPop();
    void OpenDownloadedLevels();
    /// Back from either list.
    void CloseLists();
    /// Closes the online board.
    void closeuserlevelpop();

    Ref<Object> userLevelsPop;

private:
    void SetScrolValToStart();

    Ref<Menu_Kovrin> menuScriptRef;
    Ref<SelectWorld_KN> woldselectionRef;
    Ref<Object> createPop1;  ///< The panel of the created list.
    Ref<Object> downloadPop;
    Ref<ScrollBar> scroll;
    Ref<ScrollBar> scroll2;
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The editor's tutorial. It shows a picture for each step and unlocks the buttons one by one; whatever the
/// player works (inventory, tool, buttons, finish) reports the steps.
class Tutorialhelp final : public Behaviour {
public:
    /// The values of `Helpcount`, named after what the player has just done.
    enum Step { begun, picked, placed, moved, fitted, sawEnd, sawStart, riding, finished };

    static void describe(Schema<Tutorialhelp>& schema);

    static inline Ref<Tutorialhelp> Obj;
    static inline PerLaunch<bool> HelpMode{true};
    static inline PerLaunch<int> Helpcount;
    static inline PerLaunch<int> HelpNum;  ///< The picture that shows next, counted from 1,
    static inline PerLaunch<int> Xpos;     ///< and where.
    static inline PerLaunch<int> Ypos;
    /// Makes the next visit to the editor the tutorial. Without it this object stays out of the way.
    static inline PerLaunch<bool> isRequested;

    static bool isRunning() { return Obj && HelpMode; }
    /// Both do nothing unless the tutorial is running.
    static void reach(int step) {
        if (!isRunning()) return;
        Helpcount = step;
        Obj->Nexthelp();
    }
    static void advance() { reach(Helpcount + 1); }

    /// Shows or hides the help for `Helpcount`.
    void Nexthelp();
    /// `direction` 0 to 3 puts the arrow at the point, facing left, up, right or down; 5 puts the picture
    /// there.
    void ShowHelp(int number, int xpos, int ypos, int direction);
    /// The piece is in place, so the player may go on.
    void HideRTController() { Enableendpoint(); }
    void Enableendpoint();
    void enableTestButton();
    void Disableobjbutton();
    void DisbleStartPoint();
    /// Leaves for the menu's user-level page.
    void gotoEditor();

private:
    void onCreate() override;
    void onStart() override;
    void Disableallbtns();
    void Checknow();
    void Disablescrollbar();
    void CallAfterDlay();

    Ref<Object> Objlistpar;  ///< The parent of the inventory's entries.
    Ref<Object> Inventorybtn;
    Ref<Object> Themebtn;
    Ref<Object> Inventorylist;
    Ref<Object> Snapbtn;
    Ref<Object> Endpointbtn;
    Ref<Object> Startpointbtn;
    Ref<Object> Testlevelbtn;
    Ref<Object> Help_images;
    Ref<Object> HelpHolder;
    Ref<Object> Arrow;
    Ref<Object> okBtn;
};

}  // namespace ridgerun

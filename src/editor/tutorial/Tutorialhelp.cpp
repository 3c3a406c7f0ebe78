/*
 * Runs a tutorial as a counter over a table: each reported step picks an entry of `helps`, which
 * says whether the last help is hidden, which picture comes next, when and where. `Nexthelp` keeps
 * the picture and place in static fields, and `ShowHelp` puts help on the screen, at once or
 * through a delayed call that reads those fields. Buttons are locked shortly after the start and
 * unlocked by separate calls, not by the table.
 */
#include "editor/tutorial/Tutorialhelp.h"

#include "editor/EditorScenes.h"
#include "editor/tutorial/TutSprite.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

namespace ridgerun {
namespace {

const Registration<Tutorialhelp> registration{"Tutorialhelp"};

// Directions of `ShowHelp`.
constexpr std::array<float, 4> arrowAngles{180, 90, 0, 270};
constexpr int arrowLeft = 0;
// This is one past the last index of `arrowAngles`, so `ShowHelp` hides the arrow, and it leaves
// the picture where it stands.
constexpr int noArrow = 4;
constexpr int placePicture = 5;

constexpr std::string_view firstEntry = "InventoryObj";

// A step without a place uses the one stored before it: `fitted` shows picture 3 at (-383, 107),
// which `moved` stored.
struct Help {
    enum When { never, atOnce, shortly };

    int picture;  ///< 0 keeps the last.
    When when;
    bool hidesLast = false;
    std::optional<glm::ivec2> place{};
};

/// For each step from 1.
constexpr std::array<Help, Tutorialhelp::finished> helps{{
    {0, Help::never, true},
    {2, Help::shortly, true, {{-401, 119}}},
    {2, Help::atOnce, false, {{-383, 107}}},
    {3, Help::shortly},
    {4, Help::shortly},
    {5, Help::shortly, false, {{0, 0}}},
    {6, Help::never, true},
    {7, Help::shortly},
}};

/// A locked button is greyed too.
void enable(const Ref<Object>& control, bool on) {
    Button& button = *control->getInTree<Button>(Among::all);
    button.interactable = on;
}

}  // namespace

void Tutorialhelp::describe(Schema<Tutorialhelp>& schema) {
    schema.field("Obj", &Obj)
        .field("HelpMode", &HelpMode)
        .field("Helpcount", &Helpcount)
        .field("HelpNum", &HelpNum)
        .field("Xpos", &Xpos)
        .field("Ypos", &Ypos)
        .field("isRequested", &isRequested)
        .field("Objlistpar", &Tutorialhelp::Objlistpar)
        .field("Inventorybtn", &Tutorialhelp::Inventorybtn)
        .field("Themebtn", &Tutorialhelp::Themebtn)
        .field("Inventorylist", &Tutorialhelp::Inventorylist)
        .field("Snapbtn", &Tutorialhelp::Snapbtn)
        .field("Endpointbtn", &Tutorialhelp::Endpointbtn)
        .field("Startpointbtn", &Tutorialhelp::Startpointbtn)
        .field("Testlevelbtn", &Tutorialhelp::Testlevelbtn)
        .field("Help_images", &Tutorialhelp::Help_images)
        .field("HelpHolder", &Tutorialhelp::HelpHolder)
        .field("Arrow", &Tutorialhelp::Arrow)
        .field("okBtn", &Tutorialhelp::okBtn)
        .operation("Nexthelp", &Tutorialhelp::Nexthelp)
        .operation("ShowHelp", &Tutorialhelp::ShowHelp)
        .operation("HideRTController", &Tutorialhelp::HideRTController)
        .operation("Enableendpoint", &Tutorialhelp::Enableendpoint)
        .operation("Disableobjbutton", &Tutorialhelp::Disableobjbutton)
        .operation("DisbleStartPoint", &Tutorialhelp::DisbleStartPoint)
        .operation("gotoEditor", &Tutorialhelp::gotoEditor)
        .operation("CallAfterDlay", &Tutorialhelp::CallAfterDlay)
        .operation("Disableallbtns", &Tutorialhelp::Disableallbtns)
        .operation("Checknow", &Tutorialhelp::Checknow)
        .operation("Disablescrollbar", &Tutorialhelp::Disablescrollbar);
}

void Tutorialhelp::onCreate() {
    HelpHolder->setActive(false);
    // Reading the request also clears it, so it serves a single visit. Without one the object
    // switches itself off before `Obj` is set.
    if (!std::exchange(*isRequested, false)) return object().setActive(false);
    Obj = this;
    if (HelpMode) Helpcount = begun;
}

void Tutorialhelp::onStart() {
    if (!HelpMode) return;
    Help_images->setActive(false);
    after(2, &Tutorialhelp::Disablescrollbar);
    after(1, &Tutorialhelp::Disableallbtns);
    // `Checknow` has to run after `Disableallbtns`, which locks the first entry too. The other way
    // round, every entry would end up locked.
    after(1, &Tutorialhelp::Checknow);
}

void Tutorialhelp::Disableallbtns() {
    Disableobjbutton();
    // The start point's button is not among these; `DisbleStartPoint` locks it on its own.
    for (const auto& control : {Snapbtn, Themebtn, Endpointbtn, Testlevelbtn}) enable(control, false);
    ShowHelp(1, -579, 72, arrowLeft);
}

void Tutorialhelp::Checknow() {
    for (const auto& entry : Objlistpar->children()) enable(entry, entry->name == firstEntry);
}

void Tutorialhelp::Disablescrollbar() { Inventorylist->get<ScrollView>()->setEnabled(false); }

void Tutorialhelp::Disableobjbutton() {
    for (const auto& entry : Objlistpar->children()) {
        if (entry->name == firstEntry) enable(entry, false);
    }
    enable(Inventorybtn, false);
}

void Tutorialhelp::DisbleStartPoint() { enable(Startpointbtn, false); }
void Tutorialhelp::Enableendpoint() { enable(Endpointbtn, true); }
void Tutorialhelp::enableTestButton() { enable(Testlevelbtn, true); }

void Tutorialhelp::Nexthelp() {
    log::debug("help count {}", *Helpcount);
    // `picked` (1) uses `helps[0]` and `finished` (8) uses `helps[7]`. `begun` has no entry and
    // would index before the table.
    if (Helpcount < picked || Helpcount > finished) return;

    const Help& help = helps[Helpcount - 1];
    if (help.hidesLast) HelpHolder->setActive(false);
    if (help.picture) HelpNum = help.picture;
    if (help.place) {
        Xpos = help.place->x;
        Ypos = help.place->y;
    }
    // The zeros move only the hidden arrow. The step's own place is already stored and waits for
    // the next delayed help.
    if (help.when == Help::atOnce) ShowHelp(HelpNum, 0, 0, noArrow);
    if (help.when == Help::shortly) after(0.5f, &Tutorialhelp::CallAfterDlay);
    if (Helpcount == finished) okBtn->setActive(true);
}

// The fields are read when the delay ends, not when it was set. If `moved` comes within half a
// second of `placed`, picture 2 therefore lands at (-383, 107) instead of (-401, 119).
void Tutorialhelp::CallAfterDlay() { ShowHelp(HelpNum, Xpos, Ypos, placePicture); }

// The arrow is moved on every call but shows only for directions 0 to 3, and the picture is moved
// only for 5. The first help passes 0, so its arrow stands at (-579, 72), turned by 180 degrees.
void Tutorialhelp::ShowHelp(int number, int xpos, int ypos, int direction) {
    HelpHolder->setActive(true);
    Help_images->get<TutSprite>()->show(number);
    Help_images->setActive(true);

    const Vec3 place{xpos, ypos, 0};
    const bool pointing = direction >= 0 && direction < std::ssize(arrowAngles);
    Arrow->setLocalPosition(place);
    Arrow->setActive(pointing);
    if (pointing) Arrow->setLocalEuler({0, 0, arrowAngles[direction]});
    if (direction == placePicture) Help_images->setLocalPosition(place);
}

void Tutorialhelp::gotoEditor() { editorScenes::leaveForUserLevels(); }

}  // namespace ridgerun

/*
 * Plays the level editor through scripted taps, drags and rides and checks the pieces, the camera
 * and the colliders afterwards. The fixture opens the editor and waits for its opening glide;
 * pieces then come either by arming an entry of the inventory and tapping, or straight through
 * place(). Tests switch between editing and riding with the Test and Edit buttons and compare the
 * level before and after. The last part does a full round of picking, moving and riding for each
 * piece in the trial table.
 */
#include "Editor.h"
#include "editor/pieces/RideWindow.h"
#include "editor/store/LevelDocument.h"
#include "editor/tools/RTController.h"
#include "gameplay/bike/RBike.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/lighting/Environment.h"
#include "platform/scene/Scene.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

class Editing : public Editor {
protected:
    Editing() { openEditor(); }

    void arm(const char* entry) { play(fmt::format("tap {}\nwait 0.6\ntap Variant", entry)); }
    static Vec3 camera() { return object("Camera").position(); }
};

TEST_F(Editing, OnlyAnArmedPieceIsPlacedOnceAndInTheLowerPartOfTheScreen) {
    // No variant is tapped here, so nothing is armed and the tap on the level places nothing; the
    // armed tap that follows is too high on the screen.
    play("tap InventoryObj2\nwait 0.6\ntap 0.8 0.4\nwait 0.3");
    arm("InventoryObj2");
    play("wait 0.3\ntap 0.9 0.74\nwait 0.3");
    EXPECT_EQ(MainView::pieceCount(), 0u);

    play("tap 0.5 0.5\ntap 0.5 0.5\nwait 0.3\nexpect shown:PlacingHint false");
    ASSERT_EQ(MainView::pieceCount(), 1u);
    const Object& piece = *RTController::selectedObject;
    EXPECT_EQ(piece.name, "Up1");
    EXPECT_EQ(piece.tag, "Inventory");
    EXPECT_THAT(piece.position(), IsNear(Vec3{22, 0.3f, 0}, 0.3f));
}

TEST_F(Editing, ATestRideDisarmsThePiece) {
    arm("InventoryObj");
    play("tap Test\nwait 0.5\nhold ForwardInput 0.3\nwait 0.3");
    EXPECT_EQ(MainView::pieceCount(), 0u);
}

TEST_F(Editing, ThePanelsCloseEachOtherAndQuickTapsLeaveThemInPlace) {
    const Vec3 open = object("Shelf").position();
    play("tap ShowThemes\nwait 0.6\nexpect InventoryList.isOpen false\ntap Choices/Theme1\nwait 0.6");
    play("expect Menu.skyboxnumber 2\nexpect shown:Themes/Theme3 true\nexpect shown:Themes/Theme1 false");
    EXPECT_FALSE(environment().fog);

    // The calls come 0.05 s apart, before a slide can end, so the shelf must find its place from
    // wherever it was interrupted.
    for (int i = 0; i < 3; ++i) play("call InventoryList.ShowInventoryList\nwait 0.05");
    play(
        "wait 0.6\ncall MainView.gotoTestScene\nwait 0.2\ncall MainView.gotoEditScene\nwait 1\ntap Pieces\nwait 0.6");
    EXPECT_THAT(object("Shelf").position(), IsNear(open, 0.5f));
}

TEST_F(Editing, APieceFollowsThePointerAndTurnsWithTheRing) {
    Object& piece = place("Long1", {22, 0}, 30);
    const Vec3 before = camera();
    drag({22, 0}, {30, 4});
    EXPECT_THAT(piece.position(), IsNear(Vec3{30, 4, 0}, 0.05f));
    EXPECT_THAT(camera(), IsNear(before));

    // A quarter turn on the ring, from the right of the centre to above it, adds 90 to the 30
    // degrees. The width is divided by the aspect so that both arms are equally long on the
    // screen: at 1280 by 720, 0.15 is 108 pixels either way.
    const Vec2 centre = Camera::main()->worldToViewport(piece.position());
    play(fmt::format("drag {} {} {} {} 0.3", centre.x + 0.15f / display::aspect(), centre.y, centre.x,
                     centre.y + 0.15f));
    EXPECT_NEAR(piece.euler().z, 120, 0.5);

    // With the selection gone, the tap at 0.96, 0.45 must not delete anything.
    play("tap 0.2 0.6\nexpect RTController.ControllerOnScreen false\ntap 0.96 0.45");
    EXPECT_EQ(MainView::pieceCount(), 1u);
    tapAt({30, 4});
    play("wait 0.1\ntap Delete\nwait 0.1");
    EXPECT_EQ(MainView::pieceCount(), 0u);
}

TEST_F(Editing, ScrollingTheInventoryLeavesThePieceBehindItAlone) {
    // Pixel 600, 630 of 1280 by 720 is 0.47, 0.875 in a script's fractions, so the drag below
    // starts right over the piece.
    const Vec2 behind = Camera::main()->rayThrough({600, 630}).at(21);
    const Object& piece = place("Container1", behind + Vec2{0, 1.5f});
    const Vec3 placed = piece.position();
    play("drag 0.47 0.875 0.2 0.875 0.3");
    EXPECT_EQ(piece.position(), placed);
}

TEST_F(Editing, TheCameraPansGlidesAndStaysOverTheLevel) {
    const float start = camera().x;
    play("drag 0.8 0.6 0.3 0.6 0.3");
    const float released = camera().x;
    EXPECT_GT(released, start + 15);
    wait(1);
    EXPECT_GT(camera().x, released + 3);

    // Far more dragging than the level is long, so the camera ends at its limits: above the
    // finish, and 80 high.
    for (int i = 0; i < 12; ++i) play("drag 0.8 0.7 0.2 0.2 0.2\nwait 0.5");
    EXPECT_THAT(camera(), IsNear(Vec3{object("LevelComplete_End").position().x, 80, -20}, 0.1f));
}

TEST_F(Editing, ZoomButtonsAndWheelKeepToTheirLimits) {
    const Camera& lens = *Camera::main();
    play("hold ZoomIn 2");
    EXPECT_NEAR(lens.fieldOfView, 50, 0.21);
    play("hold ZoomOut 3");
    EXPECT_NEAR(lens.fieldOfView, 70, 0.21);
    play("tap Fit\nexpect Camera.fieldOfView 60\ntap 0.5 0.5\nwheel 30\nwait 1");
    EXPECT_EQ(lens.fieldOfView, 45);
}

TEST_F(Editing, AGlideDuringTheIntroDoesNotFreezeTheEditor) {
    // The tap comes while the opening glide still runs, so the two glides overlap.
    play("scene LevelEditor\nwait 0.3\ntap ToFinish\nwait 4.5\nexpect Editortarget.ispaused false");
    play("expect reachable:Test true\nexpect reachable:PauseButton true");
}

TEST_F(Editing, CollidersSwitchWithTheMode) {
    Object& piece = place("Long1", {40, 0});
    const auto mesh = piece.getInTree<MeshCollider3D>();
    const auto outline = piece.getInTree<Collider2D>();
    // A newly placed piece has both colliders on; the mode sorts them out at the first switch.
    EXPECT_TRUE(mesh->isLive() && outline->isLive());
    play("tap Test\nwait 0.1\ntap Edit");
    EXPECT_TRUE(mesh->isLive() && !outline->isLive());
    play("wait 0.1\ntap Test");
    EXPECT_TRUE(!mesh->isLive() && outline->isLive());
}

TEST_F(Editing, AFallEndsTheRideAndLeavesNothingOfTheBike) {
    // One round trip comes first, so that whatever the first ride leaves in the scene for good is
    // in the count.
    play("tap Test\nwait 0.2\ntap Edit\nwait 0.2");
    const int objects = scene::top().childCount();
    play("tap Test\nwait 0.2\nhold ForwardInput 1.8\nuntil MainView.nowinTestMode false 4\nwait 4");
    EXPECT_FALSE(RBike::obj);
    EXPECT_EQ(scene::top().childCount(), objects);
    EXPECT_EQ(frame::timeScale(), 1);
}

TEST_F(Editing, APieceThatWasOutOfSightDuringARideIsBackAndCanBePicked) {
    Object& piece = place("AnimType2", {125, 0});
    play("tap Test\nwait 0.1\ntap Edit\nwait 0.1\ntap Test\nwait 0.5");
    EXPECT_FALSE(piece.isActive());
    play("tap Edit\nwait 0.1\ntap ToFinish\nwait 1");
    // The piece's riding line begins 8 to the left of its origin and 2 below, at 117, -2, so this
    // touches its near end.
    tapAt({119, -2});
    EXPECT_EQ(RTController::selectedObject, Ref<Object>{piece});
}

// Two columns of bridges a few metres apart, a pair every 21 m from below the road up to the level's room: no
// piece has more than one other near it, yet the whole level stands within one stretch of the road.
TEST_F(Editing, ARideKeepsOnNoMoreThanTheCrowdingRuleLetsItsWindowHold) {
    LevelDocument columns{.theme = 1, .length = 1};
    for (float y = -10; columns.roomTaken() < LevelDocument::maxPieces; y += 21) {
        for (const float x : {60.0f, 63.0f}) columns.pieces.push_back({"Chain1", x, y});
    }
    ASSERT_TRUE(LevelDocument::read(columns.write()));
    SettingsStore::setString("111111", columns.write());
    LevelParser::mee->getLevelDataAt("111111", false);
    play("until scene LEVEL_USERS");

    // Five by four squares of 20, each holding at most 24 and the weight of one piece.
    constexpr auto reach = LevelDocument::crowds[1].reach;
    const float squares = std::ceil((RideWindow::behind + RideWindow::ahead) / reach) *
                          std::ceil(2 * RideWindow::aboveOrBelow / reach);
    const float most =
        squares * static_cast<float>(LevelDocument::crowds[1].others + catalogue::weightOf("Chain1"));
    float mostOn = 0;
    // Keeps the highest weight of any frame, as pieces come and go with the bike. It refers to
    // locals of this test, so it must be taken off before they end.
    session.afterFrame = [&] {
        float on = 0;
        for (const auto& piece : scene::top().children()) {
            if (catalogue::has(piece->name) && piece->isActive())
                on += static_cast<float>(catalogue::weightOf(piece->name));
        }
        mostOn = std::max(mostOn, on);
    };
    play("wait 0.5\nhold ForwardInput 3");
    session.afterFrame = nullptr;
    EXPECT_LE(mostOn, most);
    // The rider has come among the lowest pair, and sees them.
    EXPECT_EQ(std::ranges::count_if(scene::top().children(),
                                    [](const auto& piece) {
                                        // The pairs stand at -10, 11, 32 and so on, so only the
                                        // lowest is below 0.
                                        return piece->name == "Chain1" && piece->position().y < 0 &&
                                               piece->isActive();
                                    }),
              2);
}

TEST_F(Editing, APauseAfterABlastSavesTheLevelAsPlaced) {
    place("FallingTrack", {22.6f, deckHeight});
    place("Bomb1", {30, deckHeight});
    const std::string asPlaced = LevelParser::mee->getallobj_str();
    play("tap Test\nwait 0.2\nhold ForwardInput 1.6\ntap PauseButton");
    EXPECT_EQ(setting(setting("createulevels")), asPlaced);
    play("expect timeScale 0\nwait 0.6\ntap PausePage/Home\nuntil scene 2GlidmorMenu\nexpect timeScale 1");
}

TEST_F(Editing, TheOlderTutorialGatesTheToolAndTurnsItsPages) {
    build(R"(<object name="Older">
        <TutorialCheck helpArrow="Arrow" MainPopUp="Page" planess="Guide{1..3}">
          <repeat to="11"><allTextures>ui/Coin</allTextures></repeat>
          <repeat to="3"><Arrowdirection>ui/Coin</Arrowdirection></repeat>
        </TutorialCheck>
        <object name="Arrow"><ScreenTexture/></object>
        <object name="Page"><ScreenTexture/></object>
        <repeat to="3"><object name="Guide{i}"/></repeat>
      </object>)");
    play("wait 0.1\ncall Inventory.creatObject Long1\ncall Inventory.creatObject Curve90");
    EXPECT_EQ(MainView::pieceCount(), 0u);

    Object& piece = place("Long1", {22, 0});
    drag({22, 0}, {22, 3});
    EXPECT_EQ(piece.position().y, 0);
    // Under its first name the piece would not move; as Curve90 it can be dragged, and the
    // tutorial goes on to step 2.
    piece.name = "Curve90";
    play("wait 1");
    drag({22, 0}, {5.5f, -5});
    play(
        "wait 0.1\nexpect TutorialCheck.HelpCount 2\ntap 0.8 0.6\nwait 0.1\nexpect TutorialCheck.HelpCount 3");
    play(
        "drag 0.8 0.6 0.7 0.6 0.2\nexpect TutorialCheck.HelpCount 4\nhold ZoomIn 0.3\nexpect Camera.fieldOfView 60");
}

/// One piece, and how it is joined to the start deck, which ends at x = 18.
struct Trial {
    const char* name;
    Vec2 entry;                 ///< Where its riding line begins, from its origin.
    const char* approach = "";  ///< What is played before the throttle is opened for good.
};

// GoogleTest finds this by its name and the argument's type, and so shows the piece's name for a
// failed trial.
void PrintTo(const Trial& trial, std::ostream* out) { *out << trial.name; }

class EveryPiece : public Editing, public testing::WithParamInterface<Trial> {
protected:
    /// Rides until the bike is past the piece or the ride is over, and tells how far it came.
    float ride(float goal) {
        play(fmt::format("tap Test\nwait 0.5\n{}", GetParam().approach));
        float reached = 0;
        // At most 100 steps of 0.05 s, so a stuck bike ends the ride after five seconds of
        // throttle.
        for (int i = 0; i < 100 && RBike::obj && RBike::obj->holded == 0 && reached < goal; ++i) {
            play("hold ForwardInput 0.05");
            const Vec3 bike = RBike::obj->object().position();
            // Distance counts only above -6.23, so a bike that falls beside or through the piece
            // gains nothing by rolling on below.
            if (bike.y > deckHeight - 2.2f) reached = bike.x;
        }
        // A fall may have ended the ride already, and then the editor is back by itself.
        if (MainView::nowinTestMode) play("wait 0.05\ntap Edit");
        wait(0.2f);
        return reached;
    }

    static std::vector<Vec3> placesOfParts(Object& piece) {
        std::vector<Vec3> places;
        piece.walk([&](Object& part) { places.push_back(part.position()); }, Among::all);
        return places;
    }
};

TEST_P(EveryPiece, IsPickedMovedAndRiddenTwice) {
    // The piece's entry is laid at 17.5, half a unit inside the end of the deck. For Long1,
    // entered at -5, the origin comes to 22.5 and the goal, as far beyond it as the entry is
    // before it, to 27.5.
    const Vec2 joined = Vec2{17.5f, deckHeight} - GetParam().entry;
    const Vec2 grip = GetParam().entry + Vec2{1.6f, -0.1f};
    Object& piece = place(GetParam().name, {26, 2});
    const float goal = joined.x - GetParam().entry.x;

    // First 6 too high and then down to the deck. The tap on empty space in between lets go of the
    // piece, so it has to be picked up anew.
    for (const float rise : {6.0f, 0.0f}) {
        drag(Vec2{piece.position()} + grip, joined + grip + Vec2{0, rise});
        tapAt({40, 6});
    }
    ASSERT_THAT(piece.position(), IsNear(Vec3{joined, 0}, 0.1f));

    const auto asPlaced = placesOfParts(piece);
    for (const char* round : {"first", "second"}) {
        EXPECT_GE(ride(goal), goal) << round;
        // The comparison is exact: a ride may move the parts, but going back to editing must put
        // each one where it was.
        EXPECT_EQ(placesOfParts(piece), asPlaced) << round;
        tapAt(joined + grip);
        EXPECT_EQ(RTController::selectedObject, Ref<Object>{piece}) << round;
    }
}

constexpr const char* boardAndWait = "hold ForwardInput 1\nwait 0.5\nhold BackwardInput 0.8\nwait 4";

// The array is as long as the catalogue, so a row too many does not compile, and a new piece
// without a row leaves a trial without a name.
const Trial trials[catalogue::names.size()]{
    {"Long1", {-5, 0}},          {"Long2", {-10, 0}},
    {"Long3", {-15, 0}},         {"Up1", {-7, -1.5f}},
    {"Up2", {-12, -4}},          {"Up4", {-11, -1}},
    {"Pipe1", {-7, 0}},          {"Pipe2", {-12, 1}},
    {"SavePoint", {-4, 0}},      {"Bomb1", {-8, 0}},
    {"Chain1", {-10, 0}},        {"train bogi", {-6, 0}},
    {"Ramp10", {-4.5f, -0.6f}},  {"Ramp2", {-6, -1.5f}},
    {"Container1", {-4, 0}},     {"AnimType2", {-8, -2}, boardAndWait},
    {"AnimType1", {-10, 0}},     {"AnimType5", {-7, 0}},
    {"AnimType4", {-6, 0}},      {"AnimType6", {-4, 0}},
    {"BalancingTrack", {-9, 0}}, {"FallingTrack", {-4.5f, 0}},
};

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryPiece, testing::ValuesIn(trials));

}  // namespace
}  // namespace ridgerun

/*
 * Sets off small traps by letting a short-lived body touch them at the origin, then checks after a
 * wait where the pieces have gone. The name or tag of that body decides whether a trap answers, so
 * the tests vary both. Many traps are started through a zone that refers to an object called
 * "Trap", and scripted commands read or reset the fields of the components between visits.
 */
#include "platform/physics2d/Joint2D.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

using testing::FloatNear;

class TrapRules : public Launch {
protected:
    /// Lets a small body of that name and tag touch whatever stands at the origin.
    void touch(std::string_view name, std::string_view tag = "Untagged") {
        Object& visitor = build(
            fmt::format(R"(<object name="{}" tag="{}"><Body2D/><CircleCollider2D/></object>)", name, tag));
        // The frames let the contact be noticed while the visitor exists. It is removed
        // afterwards, and one more frame passes, so that the next touch counts as a new entry.
        frames(2);
        visitor.destroy();
        frames(1);
    }
    void enterZone() { touch("coll_front_wheel"); }

    /// `trap` with a zone beside it.
    void buildWithZone(std::string_view trap) {
        // The zone starts an object by name, so the text passed in must contain one called "Trap".
        build(fmt::format(R"(<object>{}<object use="track/common/Zone" starts="Trap"/></object>)", trap));
    }

    static Vec3 positionOf(std::string_view name) { return object(name).position(); }
};

TEST_F(TrapRules, AZoneFiresOnceForTheFrontWheelAndStartsEveryTrapAboveItsTarget) {
    buildWithZone(R"(<object name="Slide"><Simplemove Axisname="y" Valuetomove="3"/>
                       <object name="Trap"><Rotatobjectto Anglevalue="40" Timetofinish="1" MoveX="true" Xamout="7"/></object>
                     </object>)");
    // Neither of these names may set the zone off, though both bodies touch it.
    touch("coll_rear_wheel");
    touch("BikeCollisionBody");
    play("expect Checktriggeraction.Isaction false");

    enterZone();
    wait(1.1f);
    // The child's own 7 along x adds to the parent's 3 along y, which shows that the mover on the
    // parent was started too, although the zone names only "Trap".
    EXPECT_THAT(positionOf("Trap"), IsNear(Vec3{7, 3, 0}));
    EXPECT_THAT(object("Trap").euler().z, FloatNear(40, 0.01f));

    // Puts the parent back by hand, so that a second firing would show as a new climb to 3.
    object("Slide").setPosition({});
    enterZone();
    wait(1);
    EXPECT_EQ(positionOf("Slide").y, 0);

    play("call Checktriggeraction.Reset\nkey RightControl\nwait 1.1");
    EXPECT_FLOAT_EQ(positionOf("Slide").y, 3);
}

TEST_F(TrapRules, AStepMoverRunsOnceForEachEntryOfItsList) {
    // "Next" is a child of "Trap" and moves along with it, so each run finds its target another
    // (4, 1) ahead. The list has three entries: the trap stops at (12, 3) and the fourth visit
    // changes nothing.
    buildWithZone(R"(<object name="Trap">
                       <Moveinpath Ismove="true" Pointmove="Next" Timetofinish="0.5" Movepos="0, 0, 0"/>
                       <object name="Next" pos="4 1"/>
                     </object>)");
    for (const float runs : {1.0f, 2.0f, 3.0f, 3.0f}) {
        enterZone();
        wait(0.8f);
        EXPECT_THAT(positionOf("Trap"), IsNear(Vec3{4, 1, 0} * runs));
    }
}

TEST_F(TrapRules, APathIsFoundWhateverItsCaseAndAMissingOneIsReported) {
    buildWithZone(R"(<ScenePath name="Way" points="2 2, 5 0"/>
                     <object name="Trap"><Moveinpath Pathstring="WAY" Timetofinish="1"/></object>)");
    enterZone();
    wait(1.1f);
    EXPECT_THAT(positionOf("Trap"), IsNear(Vec3{5, 0, 0}));

    // The zone has fired already, so without the reset the next visit would not start the mover
    // and the missing path would go unnoticed.
    play("set Moveinpath.Pathstring other\ncall Checktriggeraction.Reset");
    enterZone();
    expectFault("no path \"other\"");
}

TEST_F(TrapRules, AFallingGroupWaitsFallsAndCanBePutBack) {
    buildWithZone(R"(<object name="Trap"><Enablegravity/>
                       <object name="NoBody"/>
                       <object><object name="Piece" pos="9 5" rot="20"><Body2D/><BoxCollider2D/></object></object>
                     </object>)");
    enterZone();
    // The piece must hang still for a moment after the zone has fired; only the longer wait that
    // follows sees it fall.
    wait(0.4f);
    EXPECT_EQ(positionOf("Piece").y, 5);
    wait(1);
    EXPECT_LT(positionOf("Piece").y, 1);

    play("call Enablegravity.Resetagain\nwait 1\nexpect Checktriggeraction.Isaction false");
    EXPECT_THAT(positionOf("Piece"), IsNear(Vec3{9, 5, 0}));
    // The child without a body is left out of the list, while the piece nested one level deeper is
    // found.
    play("expect Enablegravity.allrigids Piece");
}

TEST_F(TrapRules, SlidesGoByTags) {
    build(
        R"(<object><BoxCollider2D trigger="true"/><MoveOtherObject ObjToMove="Block" Xamount="2" Yamount="-1"/></object>
             <object><BoxCollider2D/><steps objectToMove="Block" xPos="50"/></object>
             <object name="Block" pos="10 10"/>)");
    touch("Crate");
    wait(0.5f);
    EXPECT_THAT(positionOf("Block"), IsNear(Vec3{10, 10, 0}));

    for (int visits = 0; visits < 2; ++visits) {
        // Both objects at the origin are touched, but Block moves by (2, -1) only, to (12, 9), and
        // not towards the 50 of `steps`. The second visit must not add another (2, -1).
        touch("Frame", "BikeObj");
        wait(0.5f);
        EXPECT_THAT(positionOf("Block"), IsNear(Vec3{12, 9, 0}));
    }
}

TEST_F(TrapRules, TheFirstOfOverlappingPeriodsEndsTheFollowing) {
    // The trigger is 50 across, so the second visitor, again at the origin, still touches it after
    // the raft has moved off.
    build(
        R"(<object name="Raft"><object><BoxCollider2D size="50" trigger="true"/><circleComponent1 targetObj="Marker"/></object></object>
             <object name="Goal" pos="0 10"><object name="Marker" pos="99 0"/></object>)");
    touch("Anything");
    wait(1);
    touch("Anything");
    // With the visits themselves, about 2.9 and 3.2 seconds have passed since the first touch. The
    // flag goes out between them, although a period counted from the second touch would run about
    // a second longer.
    play(
        "wait 1.8\nexpect circleComponent1.canRotate true\nwait 0.3\nexpect circleComponent1.canRotate false");

    // The raft ends close to Goal at (0, 10), the parent of the marker it was given, and not out
    // at x = 99.
    EXPECT_THAT(positionOf("Raft"), IsNear(Vec3{0, 9.5f, 0}, 0.1f));
}

TEST_F(TrapRules, ARowStartsItsPiecesAFifthOfASecondApart) {
    build(
        R"(<object><BoxCollider2D trigger="true"/><TrackFill3 axisToMove="z" objectToMove="A, B, C" refObject="To, To, To"/></object>
             <object name="A"/><object name="B"/><object name="C"/><object name="To" pos="1 1 4"/>)");
    touch("Anything");
    // With the 3 frames of the touch about 0.33 seconds have passed: A has been moving since 0 and
    // B since 0.2, while C starts at 0.4.
    wait(0.28f);
    EXPECT_GT(positionOf("A").z, positionOf("B").z);
    EXPECT_GT(positionOf("B").z, 0);
    EXPECT_EQ(positionOf("C").z, 0);

    wait(1.5f);
    // Only the z of the reference object is taken over; its x and y of 1 are ignored.
    EXPECT_THAT(positionOf("C"), IsNear(Vec3{0, 0, 4}));
}

TEST_F(TrapRules, ALoosePieceIsRemovedByATouchOnlyOnceItIsArmed) {
    build(
        R"(<object><Body2D gravityScale="0" mass="1000"/><object name="Piece"><BoxCollider2D/><obj_desturb candestroy="true"/></object></object>)");
    // A Ref turns false once its object is destroyed, where a plain reference would dangle.
    const Ref<Object> piece = object("Piece");
    wait(7);
    // The scene already gives candestroy as true, yet this touch must leave the piece standing;
    // only the value set during play arms it.
    touch("Anything");
    wait(1);
    ASSERT_TRUE(piece);

    play("set obj_desturb.candestroy true");
    touch("Anything");
    wait(0.6f);
    EXPECT_FALSE(piece);
}

TEST_F(TrapRules, AChainHoldsForASecondAndThenBreaksInNoMorePlacesThanItsLimit) {
    // Every link is both bent too far and too far from its neighbour.
    Object& chain = build(R"(<object name="Chain"><repeat from="0" to="6">
        <object name="Link{i}" pos="{2 * i} 0" rot="{i % 2 * 45}"><Body2D gravityScale="0"/><BoxCollider2D size="0.2"/>
          <HingeJoint2D connectedBody="{i > 0 ? 'Link' : ''}{i > 0 ? i - 1 : ''}"/>
          <Breakable limitBreakCount="true" maxBreakCount="3"/>
        </object></repeat></object>)");
    const auto breaks = [&] {
        // A broken hinge is still there but disabled, so breaks are counted by that state.
        return std::ranges::count_if(chain.allInTree<HingeJoint2D>(),
                                     [](const auto& hinge) { return !hinge->isEnabled(); });
    };
    wait(0.95f);
    EXPECT_EQ(breaks(), 0);
    wait(0.5f);
    // More joints than three are overstrained at once, so exactly 3 shows that the limit holds for
    // the chain as a whole and not for each link.
    EXPECT_EQ(breaks(), 3);
}

}  // namespace
}  // namespace ridgerun

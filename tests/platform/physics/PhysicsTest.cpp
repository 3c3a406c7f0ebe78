/*
 * Runs the same scenes through the 2D and the 3D physics and expects the same behaviour from both.
 * Each test is instantiated twice, and build() puts the world's name into the component names
 * before the scene is made. Most scenes begin with a crate settled on a floor, then move, change
 * or destroy something and let time pass before looking at the crate. The tolerances leave room
 * for two different solvers.
 */
#include <cmath>

#include "ContactDiary.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/time/Frame.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

using testing::ElementsAre;

/// The rules that both worlds keep. In a scene, '#' stands for "2D" or "3D".
class BothWorlds : public Launch, public testing::WithParamInterface<const char*> {
protected:
    Object& build(std::string xml) {
        // Each '#' in the text is replaced, so a scene cannot use the sign for anything else. The
        // loop ends because the names put in contain none.
        for (std::size_t at; (at = xml.find('#')) != xml.npos;) xml.replace(at, 1, GetParam());
        return Launch::build(xml);
    }

    /// A unit crate at rest on a floor whose top is at y = 0.
    void buildCrateOnFloor() {
        build(R"(<object name="Site">
                   <object name="Floor" pos="0 -0.5" scale="20 1 20"><BoxCollider#/></object>
                   <object name="Crate" pos="0 0.5"><Body#/><BoxCollider#/></object>
                 </object>)");
        wait(0.4f);
    }

    // Moves in small steps with a frame after each, so the physics sees a motion it can pass on to
    // what touches the object, not one jump.
    void slide(Object& moved, Vec3 perFrame, int count) {
        for (int i = 0; i < count; ++i) {
            moved.setPosition(moved.position() + perFrame);
            frames(1);
        }
    }

    static Vec3 crate() { return object("Crate").position(); }
};

INSTANTIATE_TEST_SUITE_P(Physics, BothWorlds, testing::Values("2D", "3D"),
                         [](auto& info) { return info.param; });

TEST_P(BothWorlds, ContactsReachTheColliderAndItsBodyInOrder) {
    build(R"(<object name="Floor" pos="0 -0.5" scale="20 1 20"><BoxCollider#/></object>
             <object name="Mist" pos="0 3"><BoxCollider# trigger="true"/></object>
             <object name="Crate" pos="0 6"><Body#/>
               <object name="Lid" pos="0 0.6" scale="0.2"><BoxCollider#/></object>
               <object name="Base"><BoxCollider#/></object>
             </object>)");
    auto &body = object("Crate").add<ContactDiary>(), &floor = object("Floor").add<ContactDiary>();
    auto& base = object("Base").add<ContactDiary>();
    wait(2);
    EXPECT_THAT(crate(), IsNear(Vec3{0, 0.5f, 0}, 0.05f));
    // Lifting the crate away ends the floor contact, which gives the "off" line.
    object("Crate").setPosition({5, 9, 0});
    frames(2);

    floor.lines.resize(3);  // It may have bounced.
    EXPECT_THAT(floor.lines, ElementsAre("hit Floor>Base", "on Floor>Base", "off Floor>Base"));
    EXPECT_THAT(base.lines,
                testing::IsSupersetOf({"into Base>Mist", "in Base>Mist", "out Base>Mist", "hit Base>Floor"}));
    // The body hears what its child collider hears, and the lines still name Base, not Crate, as
    // the own side.
    EXPECT_THAT(body.lines, testing::IsSupersetOf(base.lines));
}

TEST_P(BothWorlds, AMovedColliderCarriesWhatStandsOnIt) {
    buildCrateOnFloor();
    auto& diary = object("Floor").add<ContactDiary>();
    slide(object("Floor"), {0.02f, 0.01f, 0}, 120);
    wait(1);
    // 120 steps of 0.02 and 0.01 give 2.4 across and 1.2 up, on top of the resting height of 0.5.
    // The diary was added after the crate had settled, so its first line is "on", not "hit".
    EXPECT_THAT(crate(), IsNear(Vec3{2.4f, 1.7f, 0}, 0.2f));
    EXPECT_EQ(diary.lines.front(), "on Floor>Crate");
}

TEST_P(BothWorlds, AMovedParentTakesBodiesAlongOnceNotTwice) {
    buildCrateOnFloor();
    slide(object("Site"), {0.1f, 0, 0}, 100);
    wait(1);
    // The crate moves with its parent and also stands on a floor that moves. 100 steps of 0.1 make
    // 10; if both effects counted, it would be near 20.
    EXPECT_THAT(crate(), IsNear(Vec3{10, 0.5f, 0}, 0.1f));

    object("Site").setPosition({0, 50, 0});
    // The crate leaves its parent before a frame has run, and must still keep the height of 50 it
    // was just given.
    object("Crate").setParent({});
    wait(1);
    EXPECT_THAT(crate(), IsNear(Vec3{0, 50.5f, 0}, 0.1f));
}

TEST_P(BothWorlds, ChangesToCollidersAndBodiesTakeEffect) {
    buildCrateOnFloor();
    object("Crate").setPosition({0, 2, 0});
    object("Crate").setLocalScale(Vec3{3});
    wait(4);
    // Three times the size puts the centre 1.5 above the floor, so the crate drops from 2 and
    // rests on its new shape.
    EXPECT_NEAR(crate().y, 1.5f, 0.05f);

    component<Body>("Crate").setKinematic(true);
    component<Collider>("Floor").setTrigger(true);
    wait(1);
    // The floor no longer holds anything, so the crate stays up only because it is kinematic.
    EXPECT_NEAR(crate().y, 1.5f, 0.05f);

    component<Body>("Crate").setKinematic(false);
    wait(1);
    EXPECT_LT(crate().y, -2);
}

TEST_P(BothWorlds, ASleepingBodyFallsWhenItsFloorGoes) {
    buildCrateOnFloor();
    // Long enough for the crate to fall asleep; the loss of the floor has to wake it.
    wait(4);
    object("Floor").destroy();
    wait(1);
    EXPECT_LT(crate().y, -2);
}

TEST_P(BothWorlds, AHingeKeepsItsLimitsUntilItIsSwitchedOff) {
    build(R"(<object name="Post"><Body# kinematic="true"/></object>
             <object name="Arm" pos="1 0"><Body# angularDamping="1"/><BoxCollider#/>
               <object name="Pin" pos="-1 0"><HingeJoint# connectedBody="Post" limits="-30 5"/></object>
             </object>)");
    wait(3);
    // The arm sinks to its lower limit of -30 degrees, which reads as 330.
    EXPECT_NEAR(object("Arm").euler().z, 330, 3);
    EXPECT_THAT(object("Pin").position(), IsNear(Vec3{0}, 0.02f));

    object("Pin").setActive(false);
    wait(1);
    EXPECT_LT(object("Arm").position().y, -3);
}

TEST_P(BothWorlds, AJointLetsGoWhenItsOtherBodyIsDestroyed) {
    // The hook's own hinge names no other body and holds it in place, so the crate hangs from it.
    build(R"(<object name="Hook"><Body#/><HingeJoint#/></object>
             <object name="Crate" pos="0 -1"><Body#/><BoxCollider#/><HingeJoint# connectedBody="Hook"/></object>)");
    wait(1);
    EXPECT_NEAR(crate().y, -1, 0.05f);
    object("Hook").destroy();
    wait(1);
    EXPECT_LT(crate().y, -4);
}

TEST_P(BothWorlds, SlowMotionMovesABodyInEveryFrame) {
    build(R"(<object name="Crate"><Body#/></object>)");
    wait(1);
    frame::setTimeScale(0.3f);
    frames(1);
    float lastDrop = 0;
    for (int i = 0; i < 20; ++i) {
        const float before = crate().y;
        frames(1);
        const float drop = before - crate().y;
        // After a second of falling the speed hardly changes from frame to frame, so neighbouring
        // drops should match within 5 percent. A body that moved only when a full physics step
        // came due would stand still in some frames. The first round has no earlier drop to
        // compare with.
        EXPECT_NEAR(i > 0 ? drop / lastDrop : 1, 1, 0.05f);
        lastDrop = drop;
    }
}

TEST_P(BothWorlds, NonsenseNeverReachesTheSolver) {
    buildCrateOnFloor();
    build(R"(<object name="Flat" scale="0"><Body# mass="0"/><BoxCollider#/></object>
             <object name="Lost"><BoxCollider# size="0"/><HingeJoint2D/></object>
             <object name="Stray" pos="5 5"><Body#/><BoxCollider#/></object>)");
    // The objects live for two frames first, so the bad values below also reach bodies that are
    // already simulated.
    frames(2);
    object("Lost").setPosition(Vec3{NAN});
    object("Stray").setPosition(Vec3{NAN});
    object("Flat").setLocalScale(Vec3{INFINITY});
    wait(1);
    EXPECT_THAT(crate(), IsNear(Vec3{0, 0.5f, 0}, 0.6f));
}

TEST_P(BothWorlds, TheSameHeapFallsTheSameWayInEveryLaunch) {
    const auto topple = [&] {
        buildCrateOnFloor();
        build(R"(<repeat var="i" from="1" to="12">
                   <object name="Box{i}" pos="{noise(i)} {1 + 1.5 * i} 0" rot="{i * 25}"><Body#/><BoxCollider#/></object>
                 </repeat>)");
        wait(4);
        // Box12 starts highest, at y = 19, so its resting place depends on how the heap below it
        // fell. The comparison is exact, with no tolerance.
        return object("Box12").position();
    };
    const Vec3 first = topple();
    relaunch();
    EXPECT_EQ(topple(), first);
}

}  // namespace
}  // namespace ridgerun

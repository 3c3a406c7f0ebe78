/*
 * Builds objects from markup and follows their life: waking, moving, cloning, messages, scene
 * changes and destruction. Recorder components note their callbacks in one shared list, and
 * Recorder::take() hands that list over and empties it, so a test calls it first to drop what it
 * does not want to compare. Destruction and the start callback wait for a frame, so the calls to
 * frames() between steps matter.
 */
#include "platform/time/Frame.h"
#include "support/Launch.h"
#include "support/Recorder.h"

namespace ridgerun {
namespace {

using testing::ElementsAre;
using Objects = Launch;

TEST_F(Objects, WakeInFileOrderOnceTheyAreActive) {
    // An inactive object hears nothing, not even create, while a disabled component on an active
    // object is created but not enabled.
    build(R"(<object name="A"><Recorder/><object name="Hidden" active="false"><Recorder/></object></object>
             <object name="B"><Recorder enabled="false"/></object>)");
    EXPECT_THAT(Recorder::take(), ElementsAre("A.create", "A.enable", "B.create"));
    frames(2);
    EXPECT_THAT(Recorder::take(), ElementsAre("A.start"));
    // The search passes over inactive objects.
    EXPECT_FALSE(scene::find("Hidden"));

    // Waking happens at once, but Hidden is put to sleep again through its parent before a frame
    // runs, so it is never started. The parent is told before the child.
    object("Hidden").setActive(true);
    object("A").setActive(false);
    frames(1);
    EXPECT_THAT(Recorder::take(),
                ElementsAre("Hidden.create", "Hidden.enable", "A.disable", "Hidden.disable"));
}

TEST_F(Objects, AreDestroyedAtTheEndOfTheFrameAndEmptyTheirReferences) {
    // A Ref turns empty once its object is gone, so these can be tested after the destruction,
    // where a plain reference would dangle.
    const Ref<Object> parent = build(R"(<object name="A"><object name="B"><Recorder/></object></object>)");
    const Ref<Recorder> recorder = component<Recorder>("B");
    frames(1);
    Recorder::take();

    parent->destroy();
    // destroy() only marks the object; until the frame ends its parts can still be used.
    EXPECT_TRUE(recorder);
    frames(1);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(recorder);
    EXPECT_THAT(Recorder::take(), ElementsAre("B.disable", "B.destroy"));
}

TEST_F(Objects, AnEmptyReferenceAbandonsOnlyThatCallback) {
    build(R"(<object name="Clumsy"><Recorder/></object> <object name="Next"><Recorder/></object>)");
    auto& clumsy = component<Recorder>("Clumsy");
    // Clumsy has no target, so reading the name faults and note() is not reached. Next comes later
    // in the same frame and must still have its turn.
    clumsy.eachFrame = [&] { clumsy.note(clumsy.target->name); };
    component<Recorder>("Next").eachFrame = [] { component<Recorder>("Next").ring(); };
    frames(1);
    expectFault("Recorder on \"Clumsy\": used an empty reference");
    EXPECT_EQ(Recorder::take().back(), "Next.ring");
}

TEST_F(Objects, FollowTheirParentsAndKeepTheirPlaceWhenReparented) {
    build(R"(<object name="Arm" pos="1 0 0" rot="90" scale="2"><object name="Hand" pos="1 0 0"/></object>)");
    Object& hand = object("Hand");
    // The Hand's offset of 1 is doubled by the Arm's scale and turned from x to y, then added to
    // the Arm's place: (1, 0, 0) + (0, 2, 0).
    EXPECT_THAT(hand.position(), IsNear({1, 2, 0}));

    // Moving a parent must change the child's version too, or whoever compares versions would miss
    // the move.
    const unsigned version = hand.transformVersion();
    object("Arm").setPosition({5, 0, 0});
    EXPECT_NE(hand.transformVersion(), version);

    // Without a parent, local values equal those in the world, so the Arm's turn and scale pass
    // into the Hand's own.
    hand.setParent({});
    EXPECT_THAT(hand.localPosition(), IsNear({5, 2, 0}));
    EXPECT_THAT(hand.localEuler(), IsNear({0, 0, 90}));
    EXPECT_THAT(hand.localScale(), IsNear({2, 2, 2}));
    EXPECT_THROW(hand.setParent(hand), Fault);
}

TEST_F(Objects, TurnAsTheGameExpects) {
    Object& camera = scene::create("Camera");
    camera.setEuler({20, 0, 0});
    // A positive turn about x looks down.
    EXPECT_LT(camera.forward().y, 0);
    camera.setEuler({-10, 200, -30});
    // Angles come back between 0 and 360, so -10 reads as 350 and -30 as 330.
    EXPECT_THAT(camera.euler(), IsNear({350, 200, 330}));
    camera.lookAt({3, 0, 0});
    // Looking along x is a quarter turn about y, and the earlier roll is gone.
    EXPECT_THAT(camera.euler(), IsNear({0, 90, 0}));
}

TEST_F(Objects, ReferToTheNearestObjectOfAName) {
    build(R"(<object name="Left" use="test/Sign"/> <object name="Right" use="test/Sign"/>)");
    // Both signs have a Post/Board. A search from the top of the scene would have found the one in
    // Left.
    EXPECT_EQ(component<Recorder>("Right").target->path(), "Right/Post/Board");
}

TEST_F(Objects, AClonePointsIntoItselfAndStillOutside) {
    build(R"(<object name="Outside"><Recorder/></object>
             <object name="Tree">
               <Recorder number="7" peers="Leaf, Outside" action="Leaf/Recorder.ring"><rows count="3" target="Leaf"/></Recorder>
               <object name="Leaf"><Recorder/></object>
             </object>)");
    const Recorder& copy = *scene::clone(object("Tree")).get<Recorder>();
    // Plain values are copied. References to something inside the cloned tree now point to its
    // copy, also those in nested rows, while those to the outside stay as they were.
    EXPECT_EQ(copy.number, 7);
    EXPECT_EQ(copy.peers.at(0)->object().path(), "Tree(Clone)/Leaf");
    EXPECT_EQ(copy.peers.at(1)->object().path(), "Outside");
    EXPECT_EQ(copy.rows.at(0).target->path(), "Tree(Clone)/Leaf");

    // The original Leaf keeps its name, so \"Twin.ring\" can come only from an action bound to the
    // copy.
    copy.peers[0]->object().name = "Twin";
    copy.action();
    EXPECT_EQ(Recorder::take().back(), "Twin.ring");
}

TEST_F(Objects, MessagesTravelUpwardsAndBindingsTakeArguments) {
    // The literal needs the delimiter x, since its text contains a bracket followed by a quote,
    // which would end it early.
    build(R"x(<object name="Top"><Recorder action="Recorder.note(hello); Low/Object.setActive(false)"/>
                <object name="Deaf"><object name="Low"><Recorder/></object></object></object>)x");
    Recorder::take();
    object("Low").sendUpwards("ring");
    component<Recorder>("Top").action();
    // The message passes Deaf, which has no Recorder, and goes on to Top. The two operations of
    // the action then run in the order written.
    EXPECT_THAT(Recorder::take(), ElementsAre("Low.ring", "Top.ring", "Top.hello", "Low.disable"));
}

TEST_F(Objects, AnEventSkipsSubscribersThatLeftOrDied) {
    build(R"(<repeat to="3"><object name="R{i}"><Recorder/></object></repeat>)");
    Event<> event;
    for (const auto& recorder : scene::allComponents<Recorder>())
        event.add({recorder.get(), &Recorder::ring});
    // Names the same object and method again; that is enough to find the subscriber added in the
    // loop.
    event.remove({&component<Recorder>("R1"), &Recorder::ring});
    // R2 is not removed from the event. Once the frame has destroyed it, raise() must skip it by
    // itself.
    object("R2").destroy();
    frames(1);
    Recorder::take();
    event.raise();
    EXPECT_THAT(Recorder::take(), ElementsAre("R3.ring"));
}

TEST_F(Objects, OnlyKeptOnesOutliveTheScene) {
    build(R"(<object name="Kept"><DontDestroy/></object> <object name="Passing"/>)");
    // Loading has to go on while game time stands still, and the new scene sets the scale back to
    // 1.
    frame::setTimeScale(0);
    const auto loading = scene::loadInBackground("test/Empty");
    frames(1);
    EXPECT_GT(loading->progress, 0);
    // Progress alone changes nothing: the old scene stays until the new one takes over.
    EXPECT_TRUE(scene::find("Passing"));

    play("until scene test/Empty 1");
    EXPECT_TRUE(loading->isDone);
    EXPECT_TRUE(scene::find("Kept"));
    EXPECT_FALSE(scene::find("Passing"));
    EXPECT_EQ(frame::timeScale(), 1);
}

TEST_F(Objects, AnUnknownSceneLeavesThePresentOne) {
    load("test/Empty");
    load("Nowhere");
    expectFault("scenes/Nowhere.xml");
    // The Visitor comes from test/Empty. A failed load must find its mistake before it clears the
    // scene.
    EXPECT_TRUE(scene::find("Visitor"));
}

TEST_F(Objects, AMistakeInContentNamesItsPlaceAndSparesTheRest) {
    const std::pair<std::string, std::string> mistakes[] = {
        {"<Recordr/>", "test:2: there is no component class \"Recordr\""},
        {"<Recorder\n numbr='1'/>", "test:3: Recorder has no field \"numbr\""},
        {"<Recorder number='x'/>", "test:2: number: \"x\" is not a whole number"},
        {"<Recorder target='Nobody'/>", "test:2: target: there is no object \"Nobody\""},
        {"<Recorder peers='Spared'/>", "test:2: peers: \"Spared\" has no component"},
        {"<Recorder><rows cont='1'/></Recorder>", "test:2: rows has no field \"cont\""},
        {"<Recorder action='Recorder.rung'/>", "test:2: action: there is no operation \"Recorder.rung\""},
        {"<Recorder action='Recorder.note'/>", "note takes 1 arguments, not 0"},
        {"<object poss='1 2'/>", "test:2: object has no attribute \"poss\""},
    };
    for (const auto& [xml, message] : mistakes) {
        // Spared comes after the mistake within the same parent, so finding it shows that building
        // went on. It also serves as the target without components for the `peers` case.
        EXPECT_TRUE(build("<object>\n" + xml + "<object name='Spared'/></object>").find("Spared"));
        expectFault(message);
    }
}

}  // namespace
}  // namespace ridgerun

/*
 * Tests the words that make up a track, first by the path they plan and then by the objects,
 * faults, meshes and colliders they produce. Later tests ride over them with the real bike.
 * TrackWords builds a bare track from the origin, while OnATrack puts the words behind a run-up,
 * so that they begin at x = 20, and must lay the track before it rides. Riding goes in short held
 * key presses, and a test then reads the position, speed or state of the bike.
 */
#include "gameplay/track/Track.h"

#include "gameplay/track/OnATrack.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/render/Renderer.h"

namespace ridgerun {
namespace {

using testing::FloatNear;

class TrackWords : public Launch {
protected:
    // Returns the object that carries the Track component, so callers reach the plan with
    // get<Track>().
    Object& track(std::string_view words) {
        return build(fmt::format("<object><Track>{}</Track></object>", words));
    }
};

TEST_F(TrackWords, EndWhereTheySay) {
    // An arc to 90 degrees with radius 4 ends at (4, 4) and a straight of 3 then climbs to (4, 7).
    // `rise` is relative but `height` is absolute: the second hill ends at -1, not at 2 - 1. The
    // slope's two bends take 2 units each and drop 1.07 together, and the remaining 3.93 at 30
    // degrees takes 6.8, which makes 10.8. A branch does not move the main path on, so 2 + 1 gives
    // 3.
    const struct {
        std::string_view words;
        Vec2 end;
        // Degrees above level at the end of the last word.
        float heading;
    } cases[] = {
        {R"(<arc to="90" radius="4"/><straight length="3"/>)", {4, 7}, 90},
        {R"(<hill length="10" rise="2" angle="15"/><hill length="5" height="-1"/>)", {15, -1}, 0},
        {R"(<kicker length="5" angle="30"/>)", {5, 1.34f}, 30},
        {R"(<slope angle="30" rise="-5" radius="4"/>)", {10.8f, -5}, 0},
        {R"(<bumps count="3" length="4" rise="1"/><step rise="2"/>)", {12, 2}, 0},
        {R"(<kicker length="5" angle="30"/><gap length="6" height="0" angle="-10"/>)", {11, 0}, -10},
        {R"(<straight length="2"/><branch up="4"><straight length="9"/></branch><straight length="1"/>)",
         {3, 0},
         0},
        {R"(<Loop radius="5"/><Lift rise="3" length="6"/>)", {22.1f, 3}, 0},
    };
    for (const auto& [words, end, heading] : cases) {
        const TrackPoint found = track(words).get<Track>()->plan().milestones.back().end;
        EXPECT_THAT(Vec3(found.position, 0), IsNear(Vec3{end, 0}, 0.01f)) << words;
        EXPECT_FLOAT_EQ(found.heading, heading) << words;
    }
}

TEST_F(TrackWords, StandThingsAlongThePath) {
    // `at` counts along the path from where the word stands, and a negative value counts back.
    // Twelve units reach (10, 2) on the vertical part. There "Ahead" is lifted at right angles to
    // the path, to (9, 2), and "Upright" straight up, to (10, 3). The bomb goes back 4 from the
    // gap's end at (18, 5) and up 2, to (14, 7).
    track(R"(<object name="Ahead" at="12" up="1"/><object name="Upright" at="12" up="1" upright="true"/>
             <straight length="10"/><arc to="90" radius="0.001"/><straight length="5"/>
             <gap length="8"/><Bomb at="-4" up="2"/>)");

    EXPECT_THAT(object("Ahead").position(), IsNear(Vec3{9, 2, 0}, 0.01f));
    EXPECT_THAT(object("Ahead").up(), IsNear(-xAxis));
    EXPECT_THAT(object("Upright").position(), IsNear(Vec3{10, 3, 0}, 0.01f));
    EXPECT_THAT(object("Bomb").position(), IsNear(Vec3{14, 7, 0}, 0.01f));
}

TEST_F(TrackWords, ReportMistakes) {
    // The misspelt `lenght` is the input under test. Each text is a part of the expected message,
    // enough to show that the fault names the wrong word or the broken rule.
    const std::pair<std::string_view, std::string> cases[] = {
        {R"(<straight lenght="3"/>)", "lenght"},
        {R"(<straight length="0"/>)", "length must be more than 0"},
        {R"(<Trampoline/>)", "no word or template \"Trampoline\""},
        {R"(<Loop size="3"/>)", "no parameter \"size\""},
        {R"(<slope angle="60" rise="2"/>)", "the bends alone rise further"},
        {R"(<arc to="40"/><kicker length="3" angle="20"/>)", "must end steeper"},
        {R"(<arc to="90"/><hill length="5"/>)", "degrees of level"},
        {R"(<straight length="3" style="marble"/>)", "marble"},
    };
    for (const auto& [words, message] : cases) {
        track(words);
        expectFault(message);
    }
}

// A level of many pieces alike keeps one copy of their meshes, but posts still reach down from each height.
TEST_F(TrackWords, AreDrawnWithOneModelWhereTheyAreBuiltAlike) {
    // Returns the pointer, so the comparisons below ask whether two tracks share one model, not
    // whether two models look alike.
    const auto modelAt = [&](std::string_view pos, std::string_view supports) {
        return build(fmt::format(
                         R"(<object pos="{}"><Track supports="{}"><straight length="6"/></Track></object>)",
                         pos, supports))
            .get<Renderer>()
            ->model();
    };
    EXPECT_EQ(modelAt("0 2 0", "none"), modelAt("30 5 0", "none"));
    // Equal heights share a model although x differs. At heights 2 and 5 the posts have different
    // lengths, so sharing would leave them too short or too long.
    EXPECT_EQ(modelAt("0 2 0", "under"), modelAt("30 2 0", "under"));
    EXPECT_NE(modelAt("0 2 0", "under"), modelAt("30 5 0", "under"));
    EXPECT_NE(modelAt("0 2 0", "none"), modelAt("0 2 0", "under"));
}

TEST_F(TrackWords, AreCutIntoSlicesAlongXWhereTheyRunLong) {
    track(R"(<straight length="100"/><hill length="100" rise="10" angle="20"/>)");
    const Model& model = *object("Deck").get<Renderer>()->model();
    // Slices narrower than 30 need at least seven parts to cover 200 units.
    EXPECT_GT(model.parts.size(), 5u);
    for (const Model::Part& part : model.parts)
        EXPECT_LT(part.mesh.bounds().size().x, 30) << part.material->name;
}

TEST_F(TrackWords, AreSolidInBothPhysicsWhereTheyRunAndOpenInAGap) {
    track(R"(<hill length="20" rise="4" style="rock"/><gap length="4"/><straight length="6" style="pipe"/>)");
    frames(1);

    // The points are the middle of the hill at half its rise, its end just before the gap, and the
    // straight beyond it. The gap runs from x = 20 to 24, so the rays at 22 must hit nothing.
    for (const Vec2 surface : {Vec2{10, 2}, Vec2{19.9f, 4}, Vec2{27, 4}}) {
        EXPECT_THAT(physics2d::raycast({surface.x, 10}, {0, -1}, 30).point.y, FloatNear(surface.y, 0.03f));
        EXPECT_THAT(physics3d::raycast({{surface.x, 10, 0}, -yAxis}).point.y, FloatNear(surface.y, 0.06f));
    }
    EXPECT_FALSE(physics2d::raycast({22, 10}, {0, -1}, 30));
    EXPECT_FALSE(physics3d::raycast({{22, 10, 0}, -yAxis}));
}

TEST_F(OnATrack, ChangesOfStyleCostNoSpeed) {
    lay(R"(<straight length="8" style="rock"/><hill length="20" rise="2" style="pipe"/>
           <hill length="20" rise="-2" style="quay"/><straight length="8" style="steel"/>)");
    rideTo(19);

    // The words end at x = 20 + 56 = 76, so riding on to 85 also crosses the seam back to the
    // usual style.
    while (position().x < 85) {
        rideTo(position().x + 0.1f);
        // Must be an assertion that ends the test: after a crash rideTo returns at once, x stops
        // growing and the loop would never finish.
        ASSERT_GT(speed(), topSpeed - 1) << "at x " << position().x;
    }
}

TEST_F(OnATrack, ALoopIsRiddenRoundAndLeftOnTheFarSide) {
    lay(R"(<Loop radius="6"/>)");
    rideTo(50);

    // The top of the loop is 12 units up, so more than 11 shows that the bike went over it and not
    // past it.
    EXPECT_GT(highest, 11);
    EXPECT_TRUE(isRiding());
    EXPECT_THAT(position(), IsNear(Vec3{50, 0.45f, 0}, 0.5f));
    // The two halves lie at different depths, so the way up does not block the way down where they
    // cross in side view.
    EXPECT_EQ(object("WayDown").position().z, 0);
    EXPECT_GT(object("WayUp").position().z, 2.6f);
}

TEST_F(OnATrack, ALedgeThatStopsTheBikeIsClimbedByLeaningBack) {
    lay(R"(<step rise="0.7"/>)");
    play("hold ForwardInput 5");
    EXPECT_LT(position().x, 20);

    // Backs away from the ledge for a new run-up, since the throttle alone has left the bike stuck
    // in front of it.
    play("wait 0.1\nhold BackwardInput 1.3\nwait 0.1");
    rideTo(12);
    play("hold ForwardInput LeftLean 0.8\nwait 0.15\nhold ForwardInput 2");
    EXPECT_TRUE(isRiding());
    EXPECT_GT(position().x, 23);
}

TEST_F(OnATrack, AFallEndsInTheWater) {
    lay(R"(<gap length="30"/>)");
    // A pace of 5 is too slow to clear the 30 units of the gap, so the ride ends by the crash
    // rather than by reaching x = 50.
    rideTo(50, 5);

    EXPECT_FALSE(isRiding());
    EXPECT_LT(position().y, -5);
}

TEST_F(OnATrack, ASeesawTipsUnderASlowBike) {
    lay(R"(<Seesaw angle="13"/>)");
    // At about 2 units a second the 31 units take some 15 seconds, within the 20 that rideTo
    // allows.
    rideTo(31, 2);

    // A negative angle means that the far end has gone down under the bike.
    EXPECT_THAT(turnBetween(0, object("Plank").euler().z), FloatNear(-13, 2));
    rideTo(40);
    EXPECT_GT(position().x, 40);
}

TEST_F(OnATrack, ALiftCarriesTheBikeUp) {
    lay(R"(<Lift rise="6" period="12" phase="-1"/>)");
    rideTo(16, 8);
    stopAt(23.5f);
    // The bike stands still on the platform until it has been carried above 6; setting off earlier
    // would run it into the edge of the upper track.
    play("until y:BikeBody > 6\nwait 0.5");
    rideTo(35);

    EXPECT_THAT(position(), IsNear(Vec3{35, 6.45f, 0}, 0.5f));
}

}  // namespace
}  // namespace ridgerun

/*
 * Checks what is particular to the 2D world: ray queries, concave outlines, rolling over seams,
 * forces and trigger overlaps. Rays are cast straight after a scene is built, while the motion
 * tests run frames and then read velocities.
 */
#include "platform/physics2d/Physics2D.h"

#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Collider2D.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

using Physics2D = Launch;

TEST_F(Physics2D, ARayHitsWhatItStartsInAndSkipsTriggersAndOtherLayers) {
    build(R"(<object name="Ground" pos="0 -1" scale="2"><BoxCollider2D/></object>
             <object name="Mist" pos="0 1"><BoxCollider2D trigger="true"/></object>
             <object name="Bird" pos="0 3" layer="8"><CircleCollider2D/></object>)");
    const Vec2 down{0, -1};
    EXPECT_EQ(physics2d::raycast({0, 5}, down, 9).object->name, "Bird");

    // With the bird's layer masked out and the trigger skipped, the ray goes on to the ground,
    // whose top is at -1 + 1 = 0.
    const RayHit ground = physics2d::raycast({0, 5}, down, 9, ~Layers::only(8));
    EXPECT_THAT(ground.point, IsNear(Vec3{0}));
    EXPECT_THAT(ground.normal, IsNear(yAxis));

    EXPECT_EQ(physics2d::raycast({0, -0.01f}, down, 0.4f).object->name, "Ground");
    // This ray starts inside the trigger and ends at y = 0.1, just short of the ground.
    EXPECT_FALSE(physics2d::raycast({0, 0.5f}, down, 0.4f));
    EXPECT_FALSE(physics2d::raycast({0, 0.5f}, {NAN, 0}, 9));
}

TEST_F(Physics2D, AConcaveOutlineFollowsItsObjectsMirroring) {
    // Half a turn about y maps x to -x, so the low part covers 0 to -3, the tall part -3 to -4,
    // and nothing is left at x = 1.
    build(R"(<object rot="0 180 0"><PolygonCollider2D points="0 0, 4 0, 4 3, 3 3, 3 1, 0 1"/></object>)");
    EXPECT_NEAR(physics2d::raycast({-1, 5}, {0, -1}, 9).point.y, 1, 1e-3f);
    EXPECT_NEAR(physics2d::raycast({-3.5f, 5}, {0, -1}, 9).point.y, 3, 1e-3f);
    EXPECT_FALSE(physics2d::raycast({1, 5}, {0, -1}, 9));
}

TEST_F(Physics2D, AWheelRollsOverTheSeamsBetweenObjectsWithoutHopping) {
    // The boxes touch at y = 0 and reach past x = 42. At speed 17 the wheel covers about 34 in 120
    // frames, crossing a seam every 0.7.
    build(R"(<object name="Wheel" pos="0 0.5"><Body2D gravityScale="4"/><CircleCollider2D/></object>
             <repeat var="i" from="0" to="60"><object pos="{i * 0.7} -0.5"><BoxCollider2D size="0.7 1"/></object></repeat>)");
    Body2D& wheel = component<Body2D>("Wheel");
    wait(0.3f);
    wheel.setVelocity({17, 0});
    for (int i = 0; i < 120; ++i) {
        frames(1);
        ASSERT_NEAR(wheel.velocity().y, 0, 0.01f) << "at frame " << i;
    }
}

TEST_F(Physics2D, AForceActsForOneStepOnTheGivenMass) {
    Body2D& body = *build(R"(<object><Body2D mass="5" gravityScale="0"/><BoxCollider2D size="3"/></object>)")
                        .get<Body2D>();
    body.addForce({600, 0});
    body.addForce({NAN, 0});
    frames(5);
    // 600 / 5 over one step of 1/60 gives 2. A force kept for all five frames would give 10, and
    // the NaN must be dropped.
    EXPECT_NEAR(body.velocity().x, 2, 1e-4f);
}

TEST_F(Physics2D, AKinematicColliderCanAskForTheTriggersItIsIn) {
    build(R"(<object name="Probe"><Body2D kinematic="true"/><CircleCollider2D/></object>
             <object name="Near" pos="0.9 0"><BoxCollider2D trigger="true"/></object>
             <object name="Diagonal" pos="0.9 0.9"><BoxCollider2D trigger="true"/></object>
             <object name="Solid"><BoxCollider2D/></object>)");
    // The probe's radius is 0.5. Near begins at x = 0.4 and overlaps it, but Diagonal's closest
    // corner, (0.4, 0.4), is 0.57 away although their bounding boxes overlap.
    EXPECT_THAT(component<Collider2D>("Probe").overlappedTriggers(),
                testing::ElementsAre(Ref{object("Near")}));
}

}  // namespace
}  // namespace ridgerun

/*
 * Checks the 3D world: rays, thin meshes, layers, frozen axes, explosions, joints, wheels, long
 * triggers and the sharing of collision shapes. Most tests build a scene from text, push a body,
 * let frames run and compare the result with a figure worked out from mass, force and time. The
 * sheet from buildSheet() serves as ground on layer 3. The last test needs no scene: it calls the
 * shape cache directly and counts how often a shape is made.
 */
#include "platform/physics3d/Physics3D.h"

#include "platform/physics/ContactDiary.h"
#include "platform/physics3d/Body3D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/physics3d/MeshShapes.h"
#include "platform/physics3d/WheelCollider3D.h"
#include "platform/render/Model.h"
#include "support/Launch.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <map>

namespace ridgerun {
namespace {

class Physics3D : public Launch {
protected:
    /// A sheet without thickness at y = 0, taken from its renderer.
    void buildSheet() {
        build(
            R"(<object name="Sheet" layer="3"><Renderer><plane size="400 400"/></Renderer><MeshCollider3D/></object>)");
    }
};

TEST_F(Physics3D, RaysFindEachShapeWhereItsObjectIsNow) {
    buildSheet();
    build(R"(<object name="Box" pos="0 1 0" scale="2"><BoxCollider3D/></object>
             <object name="Ball" pos="4 1 0"><SphereCollider3D offset="0 1 0" trigger="true"/></object>
             <object name="Pill" pos="8 3 0" rot="90"><CapsuleCollider3D axis="x" length="4"/></object>)");
    // Looks straight down from y = 5000 and spells the hit as name and height. The absolute value
    // keeps a height just under zero from printing as -0.0.
    const auto top = [](float x, physics3d::RayOptions options = {}) {
        const RayHit hit = physics3d::raycast({{x, 5000, 0}, -yAxis}, options);
        return hit ? fmt::format("{} {:.1f}", hit.object->name, std::abs(hit.point.y)) : "nothing";
    };
    EXPECT_EQ(top(0), "Box 2.0");
    EXPECT_EQ(top(4), "Ball 2.5");
    // The capsule lies along x until the turn of 90 degrees stands it up, so its top is at 3 + 4 /
    // 2 = 5.
    EXPECT_EQ(top(8), "Pill 5.0");
    EXPECT_EQ(top(4, {.triggers = false}), "Sheet 0.0");
    EXPECT_EQ(top(0, {.layers = Layers::only(3)}), "Sheet 0.0");
    // The ray ends at y = 10, above everything in the scene.
    EXPECT_EQ(top(0, {.length = 4990}), "nothing");
    // The ray starts inside the box, which is not reported; the 2D ray does report the shape it
    // starts in.
    EXPECT_EQ(physics3d::raycast({{0, 1.5f, 0}, -yAxis}).object->name, "Sheet");

    object("Box").setPosition({20, 5, 0});
    // No frame has run since the move, so the query itself must use the new place.
    EXPECT_EQ(top(20), "Box 6.0");
}

TEST_F(Physics3D, AFastBodyStopsOnAThinSheetAndFallsAsleep) {
    buildSheet();
    build(
        R"(<object name="Stone" pos="0 3 0"><Body3D velocity="0 -90 0"/><SphereCollider3D radius="0.1"/></object>)");
    // At 90 units a second the stone moves 1.5 in a frame, many times its own size, so checking
    // its place once a frame would miss the sheet.
    wait(5);
    EXPECT_NEAR(object("Stone").position().y, 0.1f, 0.03f);
    EXPECT_TRUE(component<Body3D>("Stone").isAsleep());

    component<Body3D>("Stone").addImpulse({0, 5, 0});
    wait(0.5f);
    // An impulse of 5 on a mass of 1 has to wake the stone first. After half a second it is at 0.1
    // + 2.5 - 1.23 = 1.37.
    EXPECT_NEAR(object("Stone").position().y, 1.37f, 0.1f);
}

TEST_F(Physics3D, LayersCanBeJoinedWhileTheirCollidersOverlap) {
    buildSheet();
    build(
        R"(<object name="Ghost" layer="9" pos="0 0.4 0"><Body3D useGravity="false"/><BoxCollider3D/></object>)");
    physics3d::setLayersCollide(3, 9, false);
    wait(0.5f);
    // The box reaches 0.1 below the sheet, so staying at 0.4 shows that nothing pushes it out.
    EXPECT_NEAR(object("Ghost").position().y, 0.4f, 1e-3f);

    // The two overlap already when the layers are joined, so the contact must be found without a
    // fresh approach. Gravity then holds the box on the sheet, at half its height.
    physics3d::setLayersCollide(3, 9, true);
    component<Body3D>("Ghost").useGravity = true;
    wait(1);
    EXPECT_NEAR(object("Ghost").position().y, 0.5f, 0.05f);
}

TEST_F(Physics3D, FrozenAxesAndTheSpinLimitHold) {
    Body3D& body =
        *build(
             R"(<object><Body3D useGravity="false" angularDamping="0" frozenPosition="z" frozenRotation="x y"
                                             maxAngularVelocity="4"/><BoxCollider3D/></object>)")
             .get<Body3D>();
    body.addImpulse({1, 0, 1});
    body.addAngularImpulse({9, 9, 9});
    frames(3);
    EXPECT_THAT(body.velocity(), IsNear(xAxis));
    // The x and y spin is frozen, and the spin about z is cut to the limit of 4.
    EXPECT_THAT(body.angularVelocity(), IsNear(4.0f * zAxis));
}

TEST_F(Physics3D, AnExplosionFadesWithDistance) {
    // The push is 600 * (1 - distance / 10) for one step of 1/60: 5 at distance 5, 2 at distance
    // 8, and none at 11, beyond the radius. It points away from the centre, hence the minus at x =
    // -5.
    for (const auto& [x, speed] : {std::pair{-5.0f, -5.0f}, {8, 2}, {11, 0}}) {
        Body3D& body = *build(R"(<object><Body3D useGravity="false"/></object>)").get<Body3D>();
        body.object().setPosition(x * xAxis);
        body.addExplosionForce(600, {}, 10);
        frames(2);
        EXPECT_THAT(body.velocity(), IsNear(speed * xAxis));
    }
}

TEST_F(Physics3D, AConeJointLimitsTheSwingOfAMeshBody) {
    // The anchor is the rod's left end, at the origin. Gravity swings the rod down until the cone
    // stops it at 40 degrees.
    build(R"(<object name="Rod" pos="1 0 0">
               <Renderer><box size="2 0.2 0.2"/></Renderer><MeshCollider3D/>
               <Body3D angularDamping="2"/><ConeJoint3D anchor="-1 0 0" axis="1 0 0" swing="40"/>
             </object>)");
    wait(3);
    EXPECT_NEAR(angleBetween(object("Rod").right(), xAxis), 40, 4);
}

TEST_F(Physics3D, WheelsCarryDriveAndBrakeTheirBody) {
    buildSheet();
    Object& cart = build(R"(<object pos="0 2 0"><Body3D mass="200"/><BoxCollider3D size="1 0.4 3"/>
        <repeat><row z="1"/><row z="-1"/>
          <object pos="0 0.1 {z}"><WheelCollider3D spring="9810" damper="900" rollStiffness="2000"/></object>
        </repeat></object>)");
    const auto wheels = cart.allInTree<WheelCollider3D>();
    const Ref<Body3D> body = cart.get<Body3D>();
    frames(5);
    // The cart starts at y = 2 and is still falling, with its wheels clear of the ground.
    EXPECT_FALSE(wheels[0]->isGrounded());

    // Each spring bears 981, and so gives 0.1 of its 0.3.
    cart.setEuler({0, 0, 8});
    wait(8);
    // The wheel's radius of 0.5, plus the 0.2 of travel left, puts the mount at 0.7, and the cart
    // is 0.1 below that.
    EXPECT_NEAR(cart.position().y, 0.6f, 0.01f);
    EXPECT_NEAR(wheels[0]->hubPosition().y, 0.5f, 0.01f);
    // Both wheels stand in one line along z, so the roll stiffness has to bring the cart back from
    // its tilt of 8 degrees.
    EXPECT_LT(angleBetween(cart.up(), yAxis), 1);
    EXPECT_TRUE(body->isAsleep());

    // 200 at the tyre moves the mass of 200, and 20 more for the spin of the wheels.
    wheels[1]->motorTorque = 100;
    wait(3);
    EXPECT_NEAR(body->velocity().z, 2.7f, 0.1f);
    // Speed over radius gives radians per second, and 9.55 is 60 / 2π.
    EXPECT_NEAR(wheels[0]->rpm(), 2.7f / 0.5f * 9.55f, 2);

    wheels[1]->motorTorque = 0;
    wheels[0]->brakeTorque = 5000;
    frames(3);
    EXPECT_NEAR(wheels[0]->rpm(), 0, 1);
    EXPECT_GT(body->velocity().z, 2) << "a locked tyre slides";
    wait(1.5f);
    EXPECT_NEAR(body->velocity().z, 0, 0.05f);
}

TEST_F(Physics3D, ABodyIsInALongTriggerFromEndToEndAndAtRest) {
    // As long as the zones that draw a camera back; a ball, a body of two boxes, and a stone at rest inside.
    build(R"(<object name="Zone"><BoxCollider3D size="60 8 3" trigger="true"/></object>
             <object name="Ball" pos="-34 0 0">
               <Body3D useGravity="false" velocity="15 0 0" angularDamping="0"/><SphereCollider3D/>
             </object>
             <object name="Cart" pos="-34 2.5 0"><Body3D useGravity="false" velocity="15 0 0" angularDamping="0"/>
               <object name="Back" pos="-0.5 0 0"><BoxCollider3D size="1 0.5 1"/></object>
               <object name="Front" pos="0.5 0.3 0"><BoxCollider3D size="1 0.5 1"/></object>
             </object>
             <object name="Stone" pos="3 -1 0.2"><Body3D useGravity="false"/><SphereCollider3D radius="0.3"/></object>)");
    const auto& ball = object("Ball").add<ContactDiary>();
    const auto& cart = object("Cart").add<ContactDiary>();
    const auto& stone = object("Stone").add<ContactDiary>();

    // Where each moving body was when it was first told so.
    std::map<std::string, float> where;
    for (int frame = 0; frame < 360; ++frame) {
        frames(1);
        for (const auto& [name, diary] : {std::pair{"Ball", &ball}, std::pair{"Cart", &cart}}) {
            // The diaries keep growing, so old lines are read again each frame; try_emplace keeps
            // the position stored when a line was first seen. Cutting at '>' leaves keys such as
            // "into Ball".
            for (const std::string& line : diary->lines)
                where.try_emplace(line.substr(0, line.find('>')), object(name).position().x);
        }
    }
    // Each is told in the frame after it first touches and after it has left, which is a quarter of a unit
    // on; a ball's contact outlasts its leaving by a frame.
    EXPECT_NEAR(where["into Ball"], -30.25f, 0.1f);
    // Front reaches 1 ahead of the cart's centre and touches the zone's end at -30 when the cart
    // is at -31; one frame of 0.25 later gives -30.75. Back reaches only as far as the centre, so
    // it enters one unit later.
    EXPECT_NEAR(where["into Front"], -30.75f, 0.1f);
    EXPECT_NEAR(where["into Back"], -29.75f, 0.1f);
    EXPECT_NEAR(where["out Ball"], 31, 0.1f);
    EXPECT_NEAR(where["out Front"], 30.25f, 0.1f);
    EXPECT_NEAR(where["out Back"], 31.25f, 0.1f);
    EXPECT_THAT(ball.lines, testing::ElementsAre("into Ball>Zone", "in Ball>Zone", "out Ball>Zone"));

    EXPECT_TRUE(component<Body3D>("Stone").isAsleep());
    // Falling asleep inside the zone must not be told as leaving it.
    EXPECT_THAT(stone.lines, testing::ElementsAre("into Stone>Zone", "in Stone>Zone"));
    // The stone's lowest point is now 4.1, just above the zone's top at 4.
    object("Stone").setPosition({3, 4.4f, 0.2f});
    frames(2);
    EXPECT_THAT(stone.lines, testing::ElementsAre("into Stone>Zone", "in Stone>Zone", "out Stone>Zone"));
}

TEST_F(Physics3D, OneModelAtOneScaleIsOneShapeWhileItLives) {
    int made = 0;
    const auto shapeOf = [&](const std::shared_ptr<Model>& model, Vec3 scale, bool hull) {
        // The maker runs only when no living shape matches the model, scale and hull flag, so the
        // count shows how often the cache missed.
        return physics3d::sharedShape(model, scale, hull, [&] {
            ++made;
            return std::make_unique<btSphereShape>(1.0f);
        });
    };
    const auto track = std::make_shared<Model>(), post = std::make_shared<Model>();
    auto first = shapeOf(track, Vec3{1}, false);
    EXPECT_EQ(shapeOf(track, Vec3{1}, false), first);
    EXPECT_EQ(made, 1);
    // Changing any one of the three, scale, hull or model, must give a shape of its own, so three
    // more are made.
    for (const auto& other :
         {shapeOf(track, Vec3{2}, false), shapeOf(track, Vec3{1}, true), shapeOf(post, Vec3{1}, false)})
        EXPECT_NE(other, first);
    EXPECT_EQ(made, 4);

    // This drops the last holder. The cache must not keep the shape alive by itself, so the same
    // request makes a fifth one.
    first.reset();
    EXPECT_TRUE(shapeOf(track, Vec3{1}, false));
    EXPECT_EQ(made, 5);
}

}  // namespace
}  // namespace ridgerun

/*
 * Checks what a scene makes of its settings in its first frame: the garage puts out the chosen
 * bike, outfit and opponent, and CombineChildren merges the meshes below it. The choices are
 * static values that the garage takes up as it starts, so each test sets them before `open`. The
 * later garage tests then drive the opponent, the map pointers and the countdown through the
 * returned instance.
 */
#include "gameplay/bike/BikeUpgrade.h"
#include "gameplay/bike/CharController.h"
#include "gameplay/bike/RBike.h"
#include "gameplay/bike/RBikeOpponent.h"
#include "gameplay/bike/crash/RCollisionTester.h"
#include "menus/Menu_Kovrin.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Text.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

class Garage : public Launch {
protected:
    // The objects that BikeUpgrade refers to by name are built ahead of it. The ground's top lies
    // at height 0, and `Instance` is used only after the frame in which the garage starts.
    BikeUpgrade& open() {
        build(R"(<object pos="0 -1"><BoxCollider2D size="900 2"/></object>
                 <object name="Pause"/>
                 <object name="Map" active="false"><object name="Self" pos="-500 7"/><object name="Rival"/></object>
                 <object name="Count"><Text/></object>
                 <object use="bike/Garage">
                   <BikeUpgrade Pause="Pause" MultiPlayerMap="Map" PointerSelf="Self" PointerOpponent="Rival" StartText="Count"/>
                 </object>)");
        frames(1);
        return *BikeUpgrade::Instance;
    }

    // Compares the loaded textures themselves, so it relies on `load` giving the same one again
    // for the same name.
    static bool wears(const Ref<Renderer>& renderer, std::string_view texture) {
        return renderer->sharedMaterial()->texture == Texture::load(texture);
    }
};

TEST_F(Garage, ShowsTheEquippedBikeAndOutfitOrTheNearest) {
    // Numbers outside the range go to its nearest end: 99 gives bike 15, jacket 0 gives 1 and pant
    // 16 gives 15. Helmet 7 exists and stays as it is.
    BikeUpgrade::current_bike = 99;
    BikeUpgrade::current_helmet = 7;
    BikeUpgrade::current_jacket = 0;
    BikeUpgrade::current_pant = 16;
    EXPECT_EQ(open().Bike->name, "BikeSet15");
    EXPECT_EQ(scene::allComponents<TrialBike>().size(), 1u);
    EXPECT_TRUE(wears(RBike::obj->anim_helmet, "Helmets/Helmet7"));
    EXPECT_TRUE(wears(RBike::obj->ragdoll_helmet, "Helmets/Helmet7"));
    EXPECT_TRUE(wears(RBike::obj->anim_jacket, "Jersey/jersy1"));
    EXPECT_TRUE(wears(RBike::obj->ragdoll_pant, "Pants/pant15"));
}

TEST_F(Garage, ARaceHasAStandingOpponentWhoLeavesThePlayersPoseAlone) {
    Menu_Kovrin::IsMultiPlayer = true;
    BikeUpgrade::current_bike = 2;
    open();
    const Ref<RBikeOpponent> opponent = RBikeOpponent::Instance();
    EXPECT_FALSE(object("Pause").isActive());
    EXPECT_TRUE(wears(opponent->anim_jacket, "Jersey/jersy2"));
    EXPECT_FALSE(opponent->object().getInTree<RCollisionTester>()->isEnabled());

    // The opponent brings a rider too, so this makes sure that `CharController::obj` is still the
    // player's, and that the player's buttons don't move the opponent.
    play("hold ForwardInput RightLean 2");
    EXPECT_TRUE(CharController::obj->object().isWithin(RBike::obj->object()));
    EXPECT_EQ(CharController::obj->currentPose, 1);
    EXPECT_THAT(opponent->object().position(), IsNear(Vec3{0, 0.45f, 1}, 0.05f));
}

TEST_F(Garage, TheOpponentRidesByPassedValuesEvenWhenPaused) {
    Menu_Kovrin::IsMultiPlayer = true;
    BikeUpgrade::IsGamePaused = true;
    open();
    const Ref<RBikeOpponent> opponent = RBikeOpponent::Instance();
    opponent->Speed_txt = component<Text>("Count");
    // The opponent takes its throttle from these values and not from the buttons, and the pause
    // that stops the player doesn't stop it.
    opponent->PassJoyStickValues(0, 1);
    wait(3);
    EXPECT_THAT(opponent->Speed_txt->text, testing::MatchesRegex("Speed : 17\\.[0-9]+ : 0"));

    // It comes back 2 above the given point, once `isRegenerating` has gone false.
    opponent->Regenerate({-50, 0, 0});
    play("until RBikeOpponent.isRegenerating false 1.1");
    EXPECT_THAT(opponent->object().position(), IsNear(Vec3{-50, 2, 0}));
}

TEST_F(Garage, ThePointersShowProgressAndSurviveARaceOfNoLength) {
    Menu_Kovrin::IsMultiPlayer = true;
    BikeUpgrade& garage = open();
    // The pointer goes from -500 to 500 over the distance: 100 of 200 is halfway, at 0, and 300 of
    // 200 stops at the end. A bike 50 behind the start shows as if 50 ahead, at -250. A distance
    // of 0 leaves the pointer at the start instead of dividing by it.
    for (const auto& [distance, x, pointer] :
         {std::tuple{200, 100, 0}, {200, 300, 500}, {200, -50, -250}, {0, 100, -500}}) {
        garage.distance = static_cast<float>(distance);
        RBike::obj->object().setPosition({x, 0.45f, 0});
        frames(1);
        EXPECT_THAT(object("Self").localPosition(), IsNear(Vec3{pointer, 7, 0}, 0.1f));
        EXPECT_THAT(object("Rival").localPosition(), IsNear(Vec3{-500, 7, 0}, 0.1f));
    }
}

TEST_F(Garage, TheCountdownCountsUpToGo) {
    BikeUpgrade& garage = open();
    BikeUpgrade::IsGamePaused = true;
    garage.waitingAnim();
    garage.waitingAnim();
    garage.StartGame();
    // Half a second of offset puts each reading in the middle of a word's second. The second
    // `waitingAnim` must not disturb that rhythm, and the game stays paused until "Go" has had its
    // time.
    wait(0.5f);
    for (const char* shown : {"WAITING..", "1", "2", "3", "Go"}) {
        EXPECT_EQ(garage.StartText->text, shown);
        EXPECT_TRUE(*BikeUpgrade::IsGamePaused);
        wait(1);
    }
    EXPECT_FALSE(*BikeUpgrade::IsGamePaused);
    EXPECT_FALSE(object("Count").isActive());
}

using Combiner = Launch;

TEST_F(Combiner, MakesOneMeshForEachMaterial) {
    // The return type is spelled out because a deduced one would drop the reference and return a
    // copy.
    const auto combine = [&](std::string_view secondMaterial) -> Object& {
        Object& top = build(fmt::format(R"(<object pos="9 0"><CombineChildren/>
            <object name="Left" pos="-2 0"><Renderer><box/></Renderer></object>
            <object pos="2 0"><Renderer>{}</Renderer></object></object>)",
                                        secondMaterial));
        frames(1);
        // The child's own renderer goes off, or the box would be drawn twice.
        EXPECT_FALSE(top.find("Left")->get<Renderer>()->isEnabled());
        return top;
    };
    // The boxes are 1 wide and centred at 7 and 11, so together they span 6.5 to 11.5: 5 wide
    // around 9.
    const Bounds merged = combine("<box/>").get<Renderer>()->bounds();
    EXPECT_THAT(merged.centre(), IsNear(Vec3{9, 0, 0}));
    EXPECT_THAT(merged.size(), IsNear(Vec3{5, 1, 1}));

    // With two materials the parent gets no renderer of its own; the meshes go to separate objects
    // tagged "Changetex".
    EXPECT_FALSE(combine(R"(<material name="paint"/><box material="paint"/>)").get<Renderer>());
    EXPECT_EQ(scene::allTagged("Changetex").size(), 2u);
}

TEST_F(Combiner, GivesAMaterialBeyondTheMeshesTheLastOfThem) {
    build(R"(<object><CombineChildren/>
        <object pos="2 0"><Renderer model="test/Square" materials="track/glow, editor/overlay"/></object></object>)");
    frames(1);
    const auto combined = scene::allTagged("Changetex");
    // An assertion that stops the test, since the loop below indexes both pieces.
    ASSERT_EQ(combined.size(), 2u);
    // Both pieces have their centre at x 2: the second material draws the same square again.
    for (const auto& [piece, material] :
         {std::pair{combined[0], "track/glow"}, {combined[1], "editor/overlay"}}) {
        const Renderer& renderer = *piece->get<Renderer>();
        EXPECT_THAT(renderer.sharedMaterial()->name, testing::StartsWith(material));
        EXPECT_THAT(renderer.bounds().centre(), IsNear(Vec3{2, 0, 0}));
    }
}

}  // namespace
}  // namespace ridgerun

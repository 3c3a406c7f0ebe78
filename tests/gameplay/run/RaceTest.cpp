#include "gameplay/run/LevelsManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Render.h"
#include "platform/sprites/Affine.h"
#include "platform/ui/Area.h"
#include "platform/ui/Interface.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

/// The first race of the first race world, as it is built.
class Race : public Launch {
protected:
    Race() {
        play(
            "set Menu_Kovrin.IsMultiPlayer true\nset SelectWorld_KN.selectedWorld 3\n"
            "set LevelSelection_Kovrin.SelectedLevel 1");
        LevelsManager::levelToLoad = 0;
        load("1GamePlay");
        frames(2);
    }

    /// The whole picture, as the player sees it, where a point of the world lies.
    static Color seenAt(Vec3 point) {
        display::beginFrame();
        render::drawCameras();
        ui::draw();
        const glm::ivec2 pixel = Camera::main()->worldToScreen(point);
        return display::screenshot().at(pixel.x, pixel.y);
    }

    /// In pixels from the bottom left of the screen.
    static Rect onScreen(const Object& object) {
        const Rect own = Area::of(object);
        return {own.x + object.position().x, own.y + object.position().y, own.width, own.height};
    }
};

TEST_F(Race, TheLightSaysStopUntilGoAndTheCountStandsClearOfIt) {
    const Vec3 lamp = object("StartLine").position() + Vec3{0, 0, 1.24f};
    const Vec3 red = lamp + Vec3{0, 4.08f, 0}, green = lamp + Vec3{0, 3.12f, 0};
    for (const std::string_view count : {"1", "2", "3", "Go"}) {
        // The count grows in from three times its size; this is once it has nearly settled.
        play(fmt::format("until text:StartText {} 2\nwait 0.3", count));
        const bool go = count == "Go";
        const Color top = seenAt(red), bottom = seenAt(green);
        EXPECT_EQ(top.r > 0.8f && top.g < 0.4f, !go) << count;
        EXPECT_EQ(bottom.g > 0.8f && bottom.r < 0.5f, go) << count;
    }
}

TEST_F(Race, EachMarkerWearsItsOwnLabelAndTheWinnerStopsAtTheFlag) {
    // The rival's marker is the first thing that its pointer carries.
    const Rect self = onScreen(object("PointerSelf"));
    const Rect rival = onScreen(*object("PointerOpponent").children().front());
    const Rect label = onScreen(object("PointerOpponent/Tag"));
    const Rect both = overlap(self, rival);
    EXPECT_FALSE(both.width > 0 && both.height > 0) << "the rival's marker is not under the player's";
    EXPECT_GT(label.centre().x, rival.x);
    EXPECT_LT(label.centre().x, rival.x + rival.width);
    // Of the two markers, the one straight above the label is the rival's.
    EXPECT_LE(label.y + label.height, rival.y);
    EXPECT_LT(rival.y + rival.height, self.y + 1);

    play("run tests/rides/3-01.play\nuntil shown:RaceOver true");
    frames(1);
    const Rect finished = onScreen(object("PointerSelf"));
    const Rect flag = onScreen(object("RaceMap/Finish"));
    EXPECT_NEAR(finished.centre().x, onScreen(object("FinishLine")).centre().x, 4);
    EXPECT_LE(flag.x, finished.x + finished.width) << "the marker reaches the flag";
}

}  // namespace
}  // namespace ridgerun

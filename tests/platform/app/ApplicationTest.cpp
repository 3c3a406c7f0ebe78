#include "platform/render/Render.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

using Application = Launch;

// As a library does when the display goes away in the middle of a frame.
TEST_F(Application, LeavesCleanlyWhenALibraryCallsExitMidLaunch) {
    load("1GamePlay");
    frames(2);
    EXPECT_EXIT(std::exit(1), testing::ExitedWithCode(1), "");
}

// Drawing more often would only show the same tick again, at the cost of the processor.
TEST_F(Application, DrawsAtMostOncePerTickWhereTheScreenDoesNotWaitForItsRefresh) {
    build("<object name='Eye' tag='MainCamera'><Camera/></object>");
    const int drawnBefore = render::statistics().frames;
    int ticks = 0;
    session.game().play([&] { return ++ticks < 20; });
    EXPECT_GT(render::statistics().frames, drawnBefore);
    EXPECT_LE(render::statistics().frames - drawnBefore, ticks);
}

}  // namespace
}  // namespace ridgerun

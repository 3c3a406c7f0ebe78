/*
 * Tours five scenes over and over and checks that the heap in use grows by less than 2 MB after a
 * warm-up.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include "driver/Script.h"
#include "driver/Session.h"
#include "endurance/Round.h"

namespace ridgerun {
namespace {

double megabytesInUse() {
    const auto heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted separately, so both figures are
    // needed.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

TEST(SceneChanges, LeaveMemoryFlat) {
    constexpr std::array tour{"2GlidmorMenu", "1GamePlay", "LevelEditor", "Menu", "LEVEL1"};
    Session session{{.width = 320, .height = 180}};
    Script script{session};
    script.runLine("set setting:IsGotWelcomeGift true");
    script.runLine("launch");
    script.runLine("wait 1");
    const auto change = [&](std::size_t times) {
        for (std::size_t i = 0; i < times; ++i) {
            script.runLine(fmt::format("scene {}", tour[i % tour.size()]));
            script.runLine("wait 1");
            session.game().show();
        }
    };

    // Until every file has been read and every picture drawn once.
    change(3 * tour.size());
    const double before = megabytesInUse();
    // Both 20 and 200 are multiples of the five stops, as the warm-up's 15 is, so both
    // measurements are taken in LEVEL1.
    const std::size_t times = forThisRound(20, 200);
    change(times);
    fmt::print("{} scene changes: {:.2f} MB before, {:.2f} MB after\n", times, before, megabytesInUse());
    EXPECT_LT(megabytesInUse(), before + 2);
}

}  // namespace
}  // namespace ridgerun

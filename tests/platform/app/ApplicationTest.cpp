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

}  // namespace
}  // namespace ridgerun

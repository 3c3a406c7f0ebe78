#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "platform/ui/Text.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

using testing::HasSubstr;

/// What a player sees of their saved progress, in a real launch of the game.
class ProgressNotice : public Launch {
protected:
    ~ProgressNotice() override { limitFilesTo(RLIM_INFINITY); }

    /// A file of this process can grow no further than `bytes`: a stand-in for a full disk that needs no
    /// privileges.
    static void limitFilesTo(rlim_t bytes) {
        std::signal(SIGXFSZ, bytes == RLIM_INFINITY ? SIG_DFL : SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    static std::string told() { return component<Text>("SavingNotice/Card/Message").text; }
};

TEST_F(ProgressNotice, StaysInEverySceneWhileProgressCannotBeSavedAndGoesOnceItIs) {
    play("launch\nwait 3");
    limitFilesTo(1024);
    play(R"(set setting:totalCoins_KN 5000
            wait 2
            expect shown:SavingNotice/Card true)");
    EXPECT_THAT(told(), HasSubstr("can't be saved"));
    EXPECT_THAT(told(), HasSubstr(session.profile().string()));
    play(R"(key Escape
            wait 0.5
            expect shown:QuitQuestion true
            expect shown:UnsavedNote true
            expect shown:Note false
            tap NoBtn
            scene 1GamePlay
            wait 3
            expect shown:SavingNotice/Card true)");

    limitFilesTo(RLIM_INFINITY);
    play(R"(wait 1.5
            expect shown:SavingNotice/Card false
            scene 2GlidmorMenu
            key Escape
            wait 0.5
            expect shown:Note true
            expect shown:UnsavedNote false
            relaunch
            expect setting:totalCoins_KN 5000)");
}

TEST_F(ProgressNotice, SaysForAWhileThatADamagedFileWasReplacedByTheLastGoodCopy) {
    play(R"(launch
            wait 3
            set setting:totalCoins_KN 42000
            relaunch
            launch
            wait 1)");
    std::ofstream{session.profile() / "settings.db", std::ios::binary} << std::string(5000, '?');
    play(R"(relaunch
            launch
            wait 1
            expect setting:totalCoins_KN 42000
            expect shown:SavingNotice/Card true)");
    EXPECT_THAT(told(), HasSubstr("put back as it was"));
    play(R"(wait 8
            expect shown:SavingNotice/Card false)");
}

}  // namespace
}  // namespace ridgerun

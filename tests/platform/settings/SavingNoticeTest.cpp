#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "platform/ui/Text.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

namespace fs = std::filesystem;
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

    /// Launches again with a folder where the file should be, which cannot be read even by a process that
    /// ignores permissions, until `makeReadable`.
    void relaunchUnreadable() {
        fs::rename(session.profile() / "settings.db", session.profile() / "kept");
        fs::create_directory(session.profile() / "settings.db");
        play("relaunch\nlaunch\nwait 1");
    }
    void makeReadable() const {
        fs::remove(session.profile() / "settings.db");
        fs::rename(session.profile() / "kept", session.profile() / "settings.db");
    }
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

TEST_F(ProgressNotice, SaysAtOnceThatWhatWasEarnedWhileTheFileCouldNotBeReadWasNotKept) {
    play(R"(launch
            wait 3
            set setting:totalCoins_KN 42000
            wait 1)");
    relaunchUnreadable();
    play(R"(expect shown:SavingNotice/Card true
            set setting:totalCoins_KN 1000
            wait 2)");
    EXPECT_THAT(told(), HasSubstr("can't be opened"));

    makeReadable();
    play(R"(wait 1.5
            expect shown:SavingNotice/Card true
            expect setting:totalCoins_KN 42000)");
    EXPECT_THAT(told(), HasSubstr("couldn't be added"));
    play(R"(wait 8
            expect shown:SavingNotice/Card false)");
}

TEST_F(ProgressNotice, StaysWhileTheFolderCannotBeHeldAgainstASecondCopy) {
    play("launch\nwait 3");
    const fs::path lock = session.profile() / "settings.lock";
    fs::remove(lock);
    fs::create_symlink("nowhere/settings.lock", lock);
    play(R"(relaunch
            launch
            wait 1
            set setting:totalCoins_KN 3000
            wait 2
            expect shown:SavingNotice/Card true
            key Escape
            wait 0.5
            expect shown:UnsavedNote true
            tap NoBtn)");
    EXPECT_THAT(told(), HasSubstr("locked against a second copy"));
    EXPECT_THAT(told(), HasSubstr(session.profile().string()));

    fs::remove(lock);
    play(R"(wait 1.5
            expect shown:SavingNotice/Card false
            relaunch
            expect setting:totalCoins_KN 3000)");
}

// The first launch's gift was offered from defaults while the file could not be read; once it is read, the
// file says that it was offered before, so it is not paid a second time.
TEST_F(ProgressNotice, AGiftOfferedWhileTheFileCouldNotBeReadGoesOnceItIsRead) {
    play(R"(launch
            wait 1
            tap ClaimBtn
            set setting:totalCoins_KN 42000
            wait 1)");
    relaunchUnreadable();
    play("expect shown:WelcomeGift true");

    makeReadable();
    play(R"(wait 1.5
            expect shown:WelcomeGift false
            expect setting:totalCoins_KN 42000
            until scene 2GlidmorMenu
            key Enter
            wait 1
            expect setting:totalCoins_KN 42000)");
}

}  // namespace
}  // namespace ridgerun

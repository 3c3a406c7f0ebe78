#include "platform/settings/SettingsStore.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/PerLaunch.h"
#include "platform/settings/IntArraySetting.h"
#include "support/Files.h"

namespace ridgerun {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The store alone, on a real folder.
class Settings : public testing::Test {
protected:
    Settings() { relaunch(); }
    ~Settings() override {
        LaunchState::resetAll();
        log::listen(outerListener);
        fs::remove_all(folder);
    }

    void relaunch() {
        LaunchState::resetAll();
        SettingsStore::open(folder);
    }

    /// Runs `work` as a process of its own, which ends without any clean-up.
    static pid_t spawn(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child != 0) return child;
        work();
        std::fflush(stdout);
        _exit(HasFailure());
    }

    static void inAnotherProcess(const std::function<void()>& work) {
        int status = -1;
        waitpid(spawn(work), &status, 0);
        EXPECT_EQ(status, 0);
    }

    /// Saving fails from `obstruct` until `clear`; then the frame that was held up is stored whole.
    void expectRecovery(const std::function<void()>& obstruct, const std::function<void()>& clear) {
        SettingsStore::setInt("coins", 5000);
        LaunchState::resetAll();
        inAnotherProcess([&] {
            obstruct();
            SettingsStore::open(folder);
            SettingsStore::setInt("coins", SettingsStore::getInt("coins") - 2000);
            SettingsStore::setString("bike", std::string(50'000, 'b'));
            for (int frame = 0; frame < 200; ++frame) SettingsStore::commit();
            EXPECT_THAT(lines, ElementsAre(HasSubstr("cannot save")));
            EXPECT_EQ(SettingsStore::getInt("coins"), 3000);

            clear();
            for (int frame = 0; frame < 60; ++frame) SettingsStore::commit();
        });
        relaunch();
        EXPECT_EQ(SettingsStore::getInt("coins"), 3000);
        EXPECT_TRUE(SettingsStore::has("bike"));
    }

    const fs::path folder = fs::temp_directory_path() / fmt::format("ridgerun-settings-{}", getpid());
    const fs::path file = folder / "settings.db";
    std::vector<std::string> lines;
    log::Listener outerListener =
        log::listen([this](log::Level, std::string_view line) { lines.emplace_back(line); });
};

TEST_F(Settings, KeepTheirValuesAndTypesAcrossLaunches) {
    const std::string odd = "'); DROP TABLE settings; \0\xff"s;
    SettingsStore::setInt("number", -7);
    SettingsStore::setString("123456", "42");
    SettingsStore::setString("empty", "");
    SettingsStore::setString(odd, odd);
    SettingsStore::setInt("gone", 1);
    SettingsStore::commit();
    SettingsStore::remove("gone");
    relaunch();

    EXPECT_EQ(SettingsStore::getInt("number"), -7);
    EXPECT_EQ(SettingsStore::getString("number", "other type"), "other type");
    EXPECT_EQ(SettingsStore::getString("123456"), "42");
    EXPECT_EQ(SettingsStore::getInt("123456", 9), 9);
    EXPECT_EQ(SettingsStore::asText("empty"), "");
    EXPECT_EQ(SettingsStore::getString(odd), odd);
    EXPECT_FALSE(SettingsStore::has("gone"));
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(Settings, OfAFrameSurviveAKillTogetherOrNotAtAll) {
    constexpr int keys = 40;
    const auto valueOf = [](int frame) { return std::to_string(frame) + std::string(3000, ' '); };
    for (int round = 1; round <= 25; ++round) {
        LaunchState::resetAll();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = spawn([&] {
            SettingsStore::open(folder);
            for (int frame = round * 100'000;; ++frame) {
                SettingsStore::setInt("frame", frame);
                for (int key = 0; key < keys; ++key)
                    SettingsStore::setString(std::to_string(key), valueOf(frame));
                SettingsStore::commit();
                if (frame % 100'000 == 0) close(ready[1]);
            }
        });
        close(ready[1]);
        char nothing = 0;
        ASSERT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds{round * 370});
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        relaunch();
        const int frame = SettingsStore::getInt("frame");
        ASSERT_GE(frame, round * 100'000);
        for (int key = 0; key < keys; ++key)
            ASSERT_EQ(SettingsStore::getString(std::to_string(key)), valueOf(frame));
    }
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(Settings, InADamagedFileAreSetAsideUntouched) {
    for (int key = 0; key < 100; ++key) SettingsStore::setString(std::to_string(key), std::string(200, 'x'));
    LaunchState::resetAll();
    const std::string whole = contentsOf(file);
    const std::string damaged[] = {"no database at all, but long enough to have a header",
                                   whole.substr(0, whole.size() / 2),
                                   std::string{whole}.replace(8192, 4096, 4096, '\x7f')};

    int number = 0;
    for (const std::string& bytes : damaged) {
        LaunchState::resetAll();
        std::ofstream{file, std::ios::binary} << bytes;
        relaunch();
        EXPECT_FALSE(SettingsStore::has("0"));
        SettingsStore::setInt("fresh", 1);
        relaunch();
        EXPECT_TRUE(SettingsStore::has("fresh"));
        EXPECT_EQ(contentsOf(fmt::format("{}.damaged-{}", file.string(), ++number)), bytes);
    }
    EXPECT_EQ(lines.size(), std::size(damaged));
    EXPECT_THAT(lines, Each(HasSubstr("set aside")));
}

TEST_F(Settings, WaitInMemoryWhileTheFileIsReadOnly) {
    constexpr uid_t nobody = 65534;
    const uid_t self = geteuid();
    expectRecovery(
        [&] {
            fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            // Permissions mean nothing to root.
            ASSERT_EQ(seteuid(self == 0 ? nobody : self), 0);
        },
        [&] {
            ASSERT_EQ(seteuid(self), 0);
            fs::permissions(file, fs::perms::owner_all);
        });
}

TEST_F(Settings, WaitInMemoryWhileTheDiskIsFull) {
    const auto limitFilesTo = [](rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    expectRecovery([&] { limitFilesTo(30'000); }, [&] { limitFilesTo(RLIM_INFINITY); });
}

TEST_F(Settings, AreRefusedToASecondCopyOfTheGame) {
    inAnotherProcess([&] {
        EXPECT_THAT([&] { relaunch(); }, testing::ThrowsMessage<Fault>(HasSubstr("already running")));
    });
}

TEST_F(Settings, StoreIntArraysAsBase64) {
    EXPECT_THAT(IntArraySetting::get("locks", 1, 3), ElementsAre(1, 1, 1));
    EXPECT_THAT(IntArraySetting::get("locks", 1, -1), IsEmpty());
    EXPECT_FALSE(SettingsStore::has("locks"));

    const std::pair<std::vector<int>, const char*> cases[] = {{{}, "AQ=="},
                                                              {{1, 0, -1}, "AQEAAAAAAAAA/////w=="},
                                                              {{INT_MIN}, "AQAAAIA="},
                                                              {{258, INT_MAX}, "AQIBAAD///9/"}};
    for (const auto& [values, text] : cases) {
        IntArraySetting::set("locks", values);
        EXPECT_EQ(SettingsStore::getString("locks"), text);
        EXPECT_EQ(IntArraySetting::get("locks", 1, 15), values);
    }
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(Settings, ReportADamagedIntArrayAndReadItAsEmpty) {
    const char* corrupt = "Corrupt preference file for locks";
    const std::pair<const char*, const char*> cases[] = {{"", corrupt},
                                                         {"AQAAAAAAAAA=", corrupt},
                                                         {"AQ!AAAA=", corrupt},
                                                         {"AQAAAAA", corrupt},
                                                         {"AwAAAAA=", "locks is not a Int32 array"}};
    for (const auto& [text, error] : cases) {
        lines.clear();
        SettingsStore::setString("locks", text);
        EXPECT_THAT(IntArraySetting::get("locks", 1, 15), IsEmpty()) << text;
        EXPECT_THAT(lines, ElementsAre(error)) << text;
    }
}

}  // namespace
}  // namespace ridgerun

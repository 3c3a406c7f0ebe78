/*
 * Puts the settings store through launches, quits, kills, damage and failing disks on a real
 * folder, and checks what a player would find afterwards. The fixture plays a launch by resetting
 * the launch state and opening the store again in the same process; forked children stand in for
 * launches that are killed, lack rights or run second. A child has its own copy of the store, the
 * collected log lines and the test result, so it makes its own checks and hands back an exit
 * status. The parent closes its store before such a child opens one, because one process at a time
 * can hold the folder.
 */
#include "platform/settings/SettingsStore.h"

#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/PerLaunch.h"
#include "platform/base/Random.h"
#include "platform/settings/Database.h"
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
using testing::Not;

// Serves as both user and group id when the tests run as root and a child has to give up root's
// rights.
constexpr uid_t nobody = 65534;

/// The store alone, on a real folder.
class Settings : public testing::Test {
protected:
    // The log listener is a member, so it is already in place here and messages from this first
    // opening are collected too.
    Settings() { relaunch(); }
    // The store is closed while its folder and this fixture's listener still exist. The listener
    // must be replaced before the fixture goes, since it writes to a member of it.
    ~Settings() override {
        LaunchState::resetAll();
        log::listen(outerListener);
        fs::remove_all(folder);
    }

    // Resetting ends the launch before, and that includes storing changes that no commit has
    // stored yet: a key removed just before a relaunch is gone after it.
    void relaunch() {
        LaunchState::resetAll();
        SettingsStore::open(folder);
    }

    /// Runs `work` as a process of its own, which ends without any clean-up.
    static pid_t spawn(const std::function<void()>& work) {
        // The child starts with a copy of the parent's memory, including the fixture and its
        // paths, so both work on the same folder. The parent returns at once and has to wait for
        // the child itself.
        const pid_t child = fork();
        if (child != 0) return child;
        work();
        // _exit does not flush stdio, so failure messages still in the buffer would be lost.
        std::fflush(stdout);
        // Skipping destructors keeps the child from removing the folder that the parent still
        // uses. A failed expectation in the child is unknown to the parent except through this
        // status: 1 for a failure, 0 for none.
        _exit(HasFailure());
    }

    // The status is 0 just when the child ended by itself with code 0. A failed check, an uncaught
    // exception or a signal gives another value, and so does a failed wait, which leaves the -1.
    static void inAnotherProcess(const std::function<void()>& work) {
        int status = -1;
        waitpid(spawn(work), &status, 0);
        EXPECT_EQ(status, 0);
    }

    /// Runs `work` in a process of an ordinary user who owns the folder, as a player does: permissions mean
    /// nothing to root.
    void asAPlayer(const std::function<void()>& work) {
        // The files were made by root, so they change owner along with the folder; otherwise the
        // permissions that a test sets for the owner would not apply to the child.
        if (geteuid() == 0) {
            ASSERT_EQ(chown(folder.c_str(), nobody, nobody), 0);
            for (const auto& entry : fs::directory_iterator(folder))
                ASSERT_EQ(chown(entry.path().c_str(), nobody, nobody), 0);
        }
        inAnotherProcess([&] {
            // Rights are dropped in the child because they cannot be regained. The group goes
            // first, as a process that is no longer root may not change it. If either call fails,
            // the assertion leaves this lambda before the work runs, and the child reports
            // failure.
            if (geteuid() == 0) {
                ASSERT_TRUE(setgid(nobody) == 0 && setuid(nobody) == 0);
            }
            work();
        });
    }

    /// A player's progress, as a launch before this one left it.
    void earnProgress() {
        SettingsStore::setInt("totalCoins_KN", 5000);
        SettingsStore::setInt("levelsUnlocked_WA", 7);
        IntArraySetting::set("bikesUnlocked_KN", std::vector{0, 0, 1, 0});
        // About 20,000 bytes of filler make the file span many pages, so that tests can cut it in
        // half, overwrite its middle or leave a transaction partly written.
        for (int key = 0; key < 100; ++key)
            SettingsStore::setString(std::to_string(key), std::string(200, 'x'));
        SettingsStore::commit();
    }

    // Coins are the part that tests vary; the rest must be as earnProgress left it. A missing
    // array would read as fifteen ones, so the four stored numbers cannot be mistaken for the
    // default.
    static void expectProgress(int coins) {
        EXPECT_EQ(SettingsStore::getInt("totalCoins_KN"), coins);
        EXPECT_EQ(SettingsStore::getInt("levelsUnlocked_WA"), 7);
        EXPECT_THAT(IntArraySetting::get("bikesUnlocked_KN", 1, 15), ElementsAre(0, 0, 1, 0));
        EXPECT_EQ(SettingsStore::getString("99"), std::string(200, 'x'));
    }

    // Time is counted in frames of one commit each, 60 to the second, so 3 seconds are 180 commits
    // in a row without waiting for the clock.
    static void passSeconds(int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) SettingsStore::commit();
    }

    /// Leaves a journal that SQLite must play back before the file can be read: a transaction cut short
    /// after some of its pages reached the file.
    void leaveAJournal() {
        // The store must be closed by now. The transaction rewrites the keys that earnProgress
        // filled, so there are old pages for the journal to keep.
        const std::string before = contentsOf(file);
        inAnotherProcess([&] {
            Database database{file};
            // With room for a single page in its cache, SQLite has to write changed pages to the
            // file before the transaction ends, and it journals their old content first.
            database.run("PRAGMA cache_size = 1");
            database.run("BEGIN");
            for (int key = 0; key < 100; ++key)
                database.run("REPLACE INTO settings VALUES (?, ?)",
                             {std::to_string(key), std::string(900, 'j')});
            // Leaving here skips the destructor of the database, so nothing commits or rolls back
            // the transaction and the journal stays behind.
            _exit(0);
        });
        ASSERT_GT(fs::file_size(file.string() + "-journal"), 0);
        ASSERT_TRUE(contentsOf(file) != before) << "no page of the transaction reached the file";
    }

    /// Saving fails from `obstruct` until `clear`; then the frame that was held up is stored whole.
    void expectRecovery(const std::function<void()>& obstruct, const std::function<void()>& clear) {
        SettingsStore::setInt("coins", 5000);
        // Stores the 5000 and lets go of the folder, which the child could not open otherwise.
        LaunchState::resetAll();
        inAnotherProcess([&] {
            obstruct();
            SettingsStore::open(folder);
            // Both changes belong to one frame: 5000 - 2000 = 3000 coins, and a bike of 50,000
            // bytes that makes the save too large for the obstacle. Coins must not reach the file
            // without the bike.
            SettingsStore::setInt("coins", SettingsStore::getInt("coins") - 2000);
            SettingsStore::setString("bike", std::string(50'000, 'b'));
            passSeconds(3);
            // Some 180 commits pass while saving fails, yet the trouble is logged once. Memory
            // keeps answering with the new value meanwhile.
            EXPECT_THAT(lines, ElementsAre(HasSubstr("cannot save")));
            EXPECT_EQ(SettingsStore::trouble(), SettingsStore::Trouble::cannotWrite);
            EXPECT_EQ(SettingsStore::getInt("coins"), 3000);

            clear();
            passSeconds(1);
            EXPECT_EQ(SettingsStore::trouble(), SettingsStore::Trouble::none);
        });
        // The child ended without resetting its launch state, so what is read here was stored by a
        // commit after the obstacle went, not by quitting.
        relaunch();
        EXPECT_EQ(SettingsStore::getInt("coins"), 3000);
        EXPECT_TRUE(SettingsStore::has("bike"));
    }

    /// Names of what the folder holds.
    std::vector<std::string> folderHolds() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The process id keeps test processes that run side by side apart. Children use the parent's
    // path, since it was worked out before they were forked.
    const fs::path folder = fs::temp_directory_path() / fmt::format("ridgerun-settings-{}", getpid());
    const fs::path file = folder / "settings.db";
    const fs::path lastGood = folder / "settings.db.last-good";
    std::vector<std::string> lines;
    // Holds the listener that was there before, for the destructor to put back. It is declared
    // after the lines because the new listener writes to them from the moment it is set.
    log::Listener outerListener =
        log::listen([this](log::Level, std::string_view line) { lines.emplace_back(line); });
};

TEST_F(Settings, KeepTheirValuesAndTypesAcrossLaunches) {
    // The s suffix keeps the zero byte and what follows it; a plain literal would end there.
    // Quotes, SQL and a byte that is not UTF-8 must come back unchanged, as key and as value.
    const std::string odd = "'); DROP TABLE settings; \0\xff"s;
    SettingsStore::setInt("number", -7);
    // Text made of digits has to stay text, so reading it as a number further down gives the
    // fallback of 9, not 42.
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

// A writer saves frame after frame until it is killed, and each of its frames puts the same number
// into 41 keys. Whatever frame the file then holds, all the keys must agree on it.
TEST_F(Settings, OfAFrameSurviveAKillTogetherOrNotAtAll) {
    constexpr int keys = 40;
    const auto valueOf = [](int frame) { return std::to_string(frame) + std::string(3000, ' '); };
    for (int round = 1; round <= 25; ++round) {
        LaunchState::resetAll();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = spawn([&] {
            SettingsStore::open(folder);
            // Rounds start at numbers far apart, 100,000 and then 200,000, so a frame left over
            // from the round before cannot pass for one of this round.
            for (int frame = round * 100'000;; ++frame) {
                SettingsStore::setInt("frame", frame);
                for (int key = 0; key < keys; ++key)
                    SettingsStore::setString(std::to_string(key), valueOf(frame));
                SettingsStore::commit();
                // Closing the pipe tells the parent that the first frame of the round is
                // committed; nothing is ever written to it.
                if (frame % 100'000 == 0) close(ready[1]);
            }
        });
        // The parent has to close its own copy of the writing end, or its read would never see the
        // end of the pipe. The read then returns 0 once the writer has closed the other copy.
        close(ready[1]);
        char nothing = 0;
        ASSERT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        // The delay grows from 0.37 ms in round 1 to 9.25 ms in round 25, so that the kills land
        // at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds{round * 370});
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        relaunch();
        const int frame = SettingsStore::getInt("frame");
        // The first frame was committed before the signal, so finding an older one would mean that
        // a finished save was lost.
        ASSERT_GE(frame, round * 100'000);
        for (int key = 0; key < keys; ++key)
            ASSERT_EQ(SettingsStore::getString(std::to_string(key)), valueOf(frame));
    }
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(Settings, InADamagedFileAreSetAsideUntouchedAndTheLastGoodCopyTakesItsPlace) {
    earnProgress();
    relaunch();
    // These 9000 coins are in the file but not in the copy, which is one launch behind. A restored
    // file therefore shows 5000, and that tells the two apart.
    SettingsStore::setInt("totalCoins_KN", 9000);
    SettingsStore::commit();
    LaunchState::resetAll();
    const std::string whole = contentsOf(file);
    Random noise{3};
    std::string randomBytes(whole.size(), ' ');
    for (char& c : randomBytes) c = static_cast<char>(noise.integer(0, 256));
    // The cases run from bytes that are no database to ones that still begin like one: the first
    // half of the file, and the whole file with 4096 bytes overwritten from offset 8192. An empty
    // file counts as damage as well.
    const std::string damaged[] = {"no database at all, but long enough to have a header",
                                   whole.substr(0, whole.size() / 2), randomBytes,
                                   std::string{whole}.replace(8192, 4096, 4096, '\x7f'), ""};

    int number = 0;
    for (const std::string& bytes : damaged) {
        std::ofstream{file, std::ios::binary} << bytes;
        relaunch();
        expectProgress(5000);
        EXPECT_EQ(SettingsStore::news(), SettingsStore::News::restored);
        EXPECT_EQ(SettingsStore::trouble(), SettingsStore::Trouble::none);
        SettingsStore::commit();
        LaunchState::resetAll();
        // The damaged bytes are kept exactly, and each case takes the next number, since the files
        // set aside earlier are still there.
        EXPECT_EQ(contentsOf(fmt::format("{}.damaged-{}", file.string(), ++number)), bytes);
        relaunch();
        expectProgress(5000);
        EXPECT_EQ(SettingsStore::news(), SettingsStore::News::none);
        LaunchState::resetAll();
    }
    // Ten launches took place, two for each damaged file, but only the one that restored it logs a
    // line.
    EXPECT_EQ(lines.size(), std::size(damaged));
    EXPECT_THAT(lines, Each(HasSubstr("starts from the copy of the launch before")));

    lines.clear();
    // With no copy to fall back on, damage means a fresh start, which is told as different news.
    fs::remove(file.string() + ".last-good");
    std::ofstream{file, std::ios::binary} << randomBytes;
    relaunch();
    EXPECT_FALSE(SettingsStore::has("totalCoins_KN"));
    EXPECT_EQ(SettingsStore::news(), SettingsStore::News::startedAfresh);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("starts from nothing")));
}

TEST_F(Settings, AreRestoredWhereverALaunchThatRestoresThemIsKilled) {
    earnProgress();
    relaunch();
    LaunchState::resetAll();
    const std::string copy = contentsOf(lastGood);
    // Rebuilds the same starting point for each kill: a damaged file beside a good copy and
    // nothing else. The store must be closed when this runs, as it removes the folder.
    const auto damage = [&] {
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream{lastGood, std::ios::binary} << copy;
        std::ofstream{file, std::ios::binary} << "no database at all, but long enough to have a header";
    };
    // The commit puts the first save after restoring within reach of the kills too.
    const auto restoringLaunch = [&] {
        relaunch();
        SettingsStore::commit();
    };
    damage();
    const auto start = std::chrono::steady_clock::now();
    restoringLaunch();
    const auto takes = std::chrono::steady_clock::now() - start;
    LaunchState::resetAll();

    // From before the launch begins to past its end.
    constexpr int kills = 120;
    // One undisturbed launch is timed, and the kills are spread over it in steps of a hundredth.
    // If it takes 20 ms, kill 50 comes after 10 ms and kill 119 after 23.8 ms, when the launch may
    // already be over.
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(fmt::format("killed {} of the way through", kill / 100.0));
        damage();
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t game = spawn([&] {
            // Closing both ends as its first act marks the start of the child, so the time it took
            // to fork does not count towards the delay.
            close(started[0]);
            close(started[1]);
            restoringLaunch();
        });
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        std::this_thread::sleep_for(takes * kill / 100);
        ::kill(game, SIGKILL);
        // Until this wait the process id stays reserved, so the signal cannot reach a stranger
        // even if the launch had already ended.
        waitpid(game, nullptr, 0);

        relaunch();
        expectProgress(5000);
        LaunchState::resetAll();
    }
}

/// Left beside a new file of the same name, a journal or a write-ahead log would be played into it.
TEST_F(Settings, AreSetAsideWithAllThatSQLiteKeepsBesideThem) {
    const fs::path damaged = folder / "other.db";
    const std::vector<std::string> parts{"", "-journal", "-wal", "-shm"};
    // The second: a kill between two renames left the logs behind the file.
    const std::vector<std::string> cases[] = {parts, {"-wal", "-shm"}};
    // One leftover part is enough to make number 1 taken as a whole. The two cases therefore get 2
    // and 3, and the leftover keeps its content.
    std::ofstream{folder / "other.db.damaged-1-shm"} << "taken";
    int number = 1;
    for (const auto& there : cases) {
        for (const std::string& part : there) std::ofstream{damaged.string() + part} << part << " of it";
        const fs::path aside = setAside(damaged);
        EXPECT_EQ(aside, folder / fmt::format("other.db.damaged-{}", ++number));
        // Each part must be gone from the old name and, where it existed, be found under the new
        // name with its suffix still last, which is how SQLite matches a journal or log to its
        // file.
        for (const std::string& part : parts) {
            EXPECT_FALSE(fs::exists(damaged.string() + part)) << part;
            if (std::find(there.begin(), there.end(), part) != there.end()) {
                EXPECT_EQ(contentsOf(aside.string() + part), part + " of it");
            }
        }
    }
    EXPECT_EQ(contentsOf(folder / "other.db.damaged-1-shm"), "taken");
}

TEST_F(Settings, RefuseANumberBeyondAnIntAsDamageOfThatKeyAlone) {
    earnProgress();
    LaunchState::resetAll();
    {
        Database database{file};
        // Cut to 32 bits, 10,000,000,000 would read as a believable 1,410,065,408 and one below
        // INT_MIN as INT_MAX. The two limits themselves are valid. The last but two is widened
        // before the subtraction, which would overflow in int.
        const std::pair<const char*, std::int64_t> stored[] = {{"totalCoins_KN", 10'000'000'000},
                                                               {"below", std::int64_t{INT_MIN} - 1},
                                                               {"highest", INT_MAX},
                                                               {"lowest", INT_MIN}};
        for (const auto& [key, number] : stored)
            database.run("REPLACE INTO settings VALUES (?, ?)", {key, number});
    }
    relaunch();
    // The second reading must give the fallback again but add no line, as one message per key is
    // expected below.
    for (int reading = 0; reading < 2; ++reading) {
        EXPECT_EQ(SettingsStore::getInt("totalCoins_KN", 25), 25);
        EXPECT_EQ(SettingsStore::getInt("below", -1), -1);
    }
    EXPECT_EQ(SettingsStore::getInt("highest"), INT_MAX);
    EXPECT_EQ(SettingsStore::getInt("lowest"), INT_MIN);
    EXPECT_EQ(SettingsStore::getInt("levelsUnlocked_WA"), 7);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("totalCoins_KN holds 10000000000"), HasSubstr("below holds")));
}

/// For one launch the player may not use the file or its folder; then that is mended.
TEST_F(Settings, ThatCannotBeReadOrWrittenAreLeftAsTheyAreAndComeBackWhenMended) {
    // Without the right to write, no journal can be created in the folder, so saving fails even
    // though the file itself is writable.
    constexpr auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    struct Case {
        const char* obstacle;
        fs::perms filePerms;
        fs::perms folderPerms;
        bool hasJournal;
        bool isRead;  ///< Whether the blocked launch sees the progress.
    };
    const Case cases[] = {
        {"an unreadable file", fs::perms::none, fs::perms::owner_all, false, false},
        {"an unreadable file with a journal", fs::perms::none, fs::perms::owner_all, true, false},
        {"a read-only file", fs::perms::owner_read, fs::perms::owner_all, false, true},
        {"a read-only file with a journal", fs::perms::owner_read, fs::perms::owner_all, true, true},
        {"a read-only folder", fs::perms::owner_read | fs::perms::owner_write, readOnly, false, true},
        {"a read-only folder with a journal", fs::perms::owner_read | fs::perms::owner_write, readOnly, true,
         true},
        {"a folder that cannot be opened", fs::perms::owner_read | fs::perms::owner_write, fs::perms::none,
         false, false},
    };
    for (const Case& blocked : cases) {
        SCOPED_TRACE(blocked.obstacle);
        fs::remove_all(folder);
        relaunch();
        earnProgress();
        LaunchState::resetAll();
        if (blocked.hasJournal) leaveAJournal();
        const std::string bytes = contentsOf(file);

        asAPlayer([&] {
            // The file goes first, because it can no longer be reached once the folder is closed.
            // Mending goes the other way round for the same reason.
            fs::permissions(file, blocked.filePerms);
            fs::permissions(folder, blocked.folderPerms);
            lines.clear();
            relaunch();
            EXPECT_EQ(SettingsStore::has("totalCoins_KN"), blocked.isRead);
            // Where the file was read, this makes 5000 + 1000 = 6000. Where it was not, the sum
            // rests on a default and must never replace the real 5000.
            SettingsStore::setInt("totalCoins_KN", SettingsStore::getInt("totalCoins_KN") + 1000);
            passSeconds(3);
            EXPECT_EQ(SettingsStore::trouble(), blocked.isRead ? SettingsStore::Trouble::cannotWrite
                                                               : SettingsStore::Trouble::cannotRead);
            EXPECT_THAT(lines, Each(Not(HasSubstr("set aside"))));

            fs::permissions(folder, fs::perms::owner_all);
            EXPECT_THAT(folderHolds(), Each(Not(HasSubstr("damaged"))));
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            // SQLite may play a journal back into the file, which puts back what it held.
            if (!blocked.hasJournal) {
                EXPECT_TRUE(contentsOf(file) == bytes) << "the file was written";
            }
            // The running store has to notice the mending by itself. It then saves the 6000 if it
            // had read the file, or else drops its changes, takes the 5000 from the file and says
            // so.
            passSeconds(2);
            EXPECT_EQ(SettingsStore::trouble(), SettingsStore::Trouble::none);
            EXPECT_EQ(SettingsStore::news(),
                      blocked.isRead ? SettingsStore::News::none : SettingsStore::News::changesDropped);
            expectProgress(blocked.isRead ? 6000 : 5000);
            SettingsStore::setInt("levelsUnlocked_WA", 8);
            SettingsStore::commit();
            LaunchState::resetAll();
        });
        relaunch();
        EXPECT_EQ(SettingsStore::getInt("totalCoins_KN"), blocked.isRead ? 6000 : 5000);
        EXPECT_EQ(SettingsStore::getInt("levelsUnlocked_WA"), 8);
        // expectProgress wants 7 here, so the 8 that proved saving works again is put back first.
        SettingsStore::setInt("levelsUnlocked_WA", 7);
        expectProgress(blocked.isRead ? 6000 : 5000);
        LaunchState::resetAll();
    }
}

/// Damage found while the game runs is damage: the file is set aside, and memory, which holds all that it
/// did and more, takes its place. Any other failure leaves the file, and the last good copy, as they are.
TEST_F(Settings, KeepTheLastGoodCopyWhenASaveFailsForAnyReasonButRoom) {
    const fs::path moved = folder / "elsewhere";
    struct Case {
        const char* trouble;
        std::function<void()> make;
        std::function<void()> mend;
        bool isDamage;
    };
    const Case cases[] = {
        {"a read-only file", [&] { fs::permissions(file, fs::perms::owner_read); },
         [&] { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); }, false},
        {"a link that leads nowhere",
         [&] {
             fs::rename(file, moved);
             fs::create_symlink(folder / "unplugged" / "settings.db", file);
         },
         [&] {
             fs::remove(file);
             fs::rename(moved, file);
         },
         false},
        {"a file damaged during play",
         [&] {
             std::ofstream{file, std::ios::binary} << std::string(5000, '?');
         },
         [] {}, true},
    };
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.trouble);
        fs::remove_all(folder);
        relaunch();
        earnProgress();
        // The copy is made from what an earlier launch left, so a second launch is needed before
        // there is one to compare with.
        relaunch();
        LaunchState::resetAll();
        const std::string copy = contentsOf(lastGood);

        asAPlayer([&] {
            relaunch();
            // The 9000 is saved before the trouble and the 8 only after it. When a save merely
            // fails, the 8 is lost at quitting and 7 remains; when the file is damaged, memory
            // replaces it and both survive.
            SettingsStore::setInt("totalCoins_KN", 9000);
            SettingsStore::commit();
            failing.make();
            SettingsStore::setInt("levelsUnlocked_WA", 8);
            passSeconds(2);
            EXPECT_EQ(SettingsStore::trouble(),
                      failing.isDamage ? SettingsStore::Trouble::none : SettingsStore::Trouble::cannotWrite);
            lines.clear();
            LaunchState::resetAll();
            // Quitting with unsaved changes must not use up the copy here, since the obstacle is
            // not a lack of room.
            EXPECT_TRUE(contentsOf(lastGood) == copy) << "the copy was not kept";
            EXPECT_THAT(lines, IsEmpty());

            failing.mend();
            relaunch();
            EXPECT_EQ(SettingsStore::getInt("totalCoins_KN"), 9000);
            EXPECT_EQ(SettingsStore::getInt("levelsUnlocked_WA"), failing.isDamage ? 8 : 7);
            EXPECT_EQ(SettingsStore::news(), SettingsStore::News::none);
            LaunchState::resetAll();
        });
        EXPECT_EQ(fs::exists(file.string() + ".damaged-1"), failing.isDamage);
    }
}

TEST_F(Settings, WaitInMemoryWhileTheDiskIsFull) {
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root; WaitInMemoryWhileFilesMayNotGrow stands in";
    LaunchState::resetAll();
    // Private propagation keeps the small file system out of the mounts that the rest of the
    // machine sees. Status 77 tells a refused mount, which skips the test, from a failed check,
    // which gives 1.
    int status = -1;
    waitpid(spawn([&] {
                // A mount of this process's own, which goes when it ends.
                if (unshare(CLONE_NEWNS) != 0 ||
                    mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                    mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=512k") != 0)
                    _exit(77);
                relaunch();
                earnProgress();
                const fs::path filler = folder / "filler";
                // One MiB cannot fit into 512 KiB, so the write stops when the disk is full. The
                // store has nothing to save at that moment and reports no trouble yet.
                std::ofstream{filler} << std::string(1 << 20, 'f');
                ASSERT_EQ(SettingsStore::trouble(), SettingsStore::Trouble::none);

                SettingsStore::setInt("totalCoins_KN", 3000);
                SettingsStore::setString("bike", std::string(50'000, 'b'));
                passSeconds(3);
                EXPECT_EQ(SettingsStore::trouble(), SettingsStore::Trouble::cannotWrite);
                EXPECT_THAT(lines, ElementsAre(HasSubstr("cannot save")));

                fs::remove(filler);
                passSeconds(2);
                EXPECT_EQ(SettingsStore::trouble(), SettingsStore::Trouble::none);
                relaunch();
                expectProgress(3000);
                EXPECT_TRUE(SettingsStore::has("bike"));

                // Quitting while the disk is still full.
                std::ofstream{filler} << std::string(1 << 20, 'f');
                SettingsStore::setInt("totalCoins_KN", 2000);
                passSeconds(2);
                EXPECT_EQ(SettingsStore::trouble(), SettingsStore::Trouble::cannotWrite);
                // Quitting is the last chance to save, so the store may give up the last good copy
                // to gain its room. That is how the 2000 gets through on a disk that stays full.
                LaunchState::resetAll();
                relaunch();
                expectProgress(2000);
                LaunchState::resetAll();

                // Quitting with more to save than the copy's room could take: the copy stays.
                fs::remove(filler);
                relaunch();
                const std::string copy = contentsOf(lastGood);
                std::ofstream{filler} << std::string(1 << 20, 'f');
                // The filler has taken all other room, and the copy is much smaller than these
                // 300,000 bytes. Giving it up would not help, so it stays and the bike of the last
                // save comes back.
                SettingsStore::setString("bike", std::string(300'000, 'c'));
                passSeconds(2);
                LaunchState::resetAll();
                EXPECT_TRUE(contentsOf(lastGood) == copy) << "the copy was given up for nothing";
                relaunch();
                expectProgress(2000);
                EXPECT_EQ(SettingsStore::getString("bike"), std::string(50'000, 'b'));
                LaunchState::resetAll();
            }),
            &status, 0);
    if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "this machine lets no one mount a small file system";
    EXPECT_EQ(status, 0);
}

TEST_F(Settings, WaitInMemoryWhileFilesMayNotGrow) {
    const auto limitFilesTo = [](rlim_t bytes) {
        // Writing past the limit raises this signal, which would end the process; when it is
        // ignored, the write fails with an error instead. Only the soft limit is moved, so that it
        // can be raised again without privileges. Both settings end with the child that
        // expectRecovery runs this in.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = std::min(bytes, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    // The 30,000 bytes leave room for the file with its coins but not for the 50,000 bytes of the
    // bike.
    expectRecovery([&] { limitFilesTo(30'000); }, [&] { limitFilesTo(RLIM_INFINITY); });
}

TEST_F(Settings, AreHeldByOneCopyOfTheGameAtATimeOnEveryFolderThatCanBeSavedIn) {
    const std::pair<const char*, fs::perms> folders[] = {
        {"an ordinary folder", fs::perms::owner_all},
        {"a folder that can be written but not listed", fs::perms::owner_write | fs::perms::owner_exec},
        {"a read-only folder", fs::perms::owner_read | fs::perms::owner_exec},
    };
    // This launch also leaves a lock file behind, which matters for the read-only folder, where
    // none could be created.
    earnProgress();
    LaunchState::resetAll();
    for (const auto& [kind, perms] : folders) {
        SCOPED_TRACE(kind);
        asAPlayer([&] {
            fs::permissions(folder, perms);
            relaunch();
            // The second copy is forked from the holder and first drops the launch state that it
            // inherited. The holder's lock has to outlast that for the opening to be refused.
            inAnotherProcess([&] {
                EXPECT_THAT([&] { relaunch(); }, testing::ThrowsMessage<Fault>(HasSubstr("already running")));
            });
            EXPECT_EQ(SettingsStore::trouble(), SettingsStore::Trouble::none);
            LaunchState::resetAll();
            fs::permissions(folder, fs::perms::owner_all);
        });
    }

    // The lock file stays behind a copy that was killed; only a lock that is held keeps a copy out.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = spawn([&] {
        SettingsStore::open(folder);
        SettingsStore::setInt("totalCoins_KN", 6000);
        SettingsStore::commit();
        close(ready[1]);
        // Holds the lock until the kill, without ever quitting in an orderly way.
        for (;;) pause();
    });
    close(ready[1]);
    char nothing = 0;
    ASSERT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    relaunch();
    expectProgress(6000);
    EXPECT_THAT(lines, IsEmpty());
}

/// The folder can be saved in, but not held against a second copy: the file that it is held by cannot be
/// opened. Then that is mended, after the other copy has saved or not.
TEST_F(Settings, AreNotSavedWhileTheFolderCannotBeHeldAndThenOnlyOverWhatWasRead) {
    const fs::path lockFile = folder / "settings.lock";
    earnProgress();
    LaunchState::resetAll();
    for (const bool isSavedMeanwhile : {false, true}) {
        SCOPED_TRACE(isSavedMeanwhile ? "another copy saved meanwhile" : "nothing else saved");
        // The first round saves 5000 + 1000 = 6000. The second starts from there and has 7000 in
        // memory, but the other copy stores 9000 in between, and that must win.
        const int coins = isSavedMeanwhile ? 9000 : 6000;
        asAPlayer([&] {
            fs::permissions(lockFile, fs::perms::none);
            lines.clear();
            relaunch();
            EXPECT_EQ(SettingsStore::trouble(), SettingsStore::Trouble::cannotLock);
            SettingsStore::setInt("totalCoins_KN", SettingsStore::getInt("totalCoins_KN") + 1000);
            const std::string bytes = contentsOf(file);
            passSeconds(3);
            EXPECT_TRUE(contentsOf(file) == bytes) << "saved without the lock";
            EXPECT_THAT(lines, ElementsAre(HasSubstr("cannot lock")));

            if (isSavedMeanwhile) {
                // Writes through the database directly, past the store and its lock, and closes it
                // again within the statement.
                Database{file}.run("REPLACE INTO settings VALUES ('totalCoins_KN', ?)",
                                   {std::int64_t{coins}});
            }
            fs::permissions(lockFile, fs::perms::owner_read | fs::perms::owner_write);
            // Once the lock can be had, the store keeps its changes if the file still holds what
            // it had read, and drops them with a notice if it does not.
            passSeconds(2);
            EXPECT_EQ(SettingsStore::trouble(), SettingsStore::Trouble::none);
            EXPECT_EQ(SettingsStore::news(),
                      isSavedMeanwhile ? SettingsStore::News::changesDropped : SettingsStore::News::none);
            expectProgress(coins);
            LaunchState::resetAll();
        });
        relaunch();
        expectProgress(coins);
        LaunchState::resetAll();
    }
}

TEST_F(Settings, StoreIntArraysAsBase64) {
    // A missing key gives the default repeated to the wanted length, nothing for a negative
    // length, and reading it stores nothing.
    EXPECT_THAT(IntArraySetting::get("locks", 1, 3), ElementsAre(1, 1, 1));
    EXPECT_THAT(IntArraySetting::get("locks", 1, -1), IsEmpty());
    EXPECT_FALSE(SettingsStore::has("locks"));

    // The cases take in the empty array, negative numbers and both limits of int. In 258 the two
    // lowest bytes differ, so a change of byte order would show.
    const std::pair<std::vector<int>, const char*> cases[] = {{{}, "AQ=="},
                                                              {{1, 0, -1}, "AQEAAAAAAAAA/////w=="},
                                                              {{INT_MIN}, "AQAAAIA="},
                                                              {{258, INT_MAX}, "AQIBAAD///9/"}};
    for (const auto& [values, text] : cases) {
        IntArraySetting::set("locks", values);
        EXPECT_EQ(SettingsStore::getString("locks"), text);
        // The stored length wins over the 15 asked for: a stored empty array reads as empty, not
        // as fifteen ones.
        EXPECT_EQ(IntArraySetting::get("locks", 1, 15), values);
    }
    EXPECT_THAT(lines, IsEmpty());
}

// A damaged array reads as empty instead of as the default of fifteen ones, and each reading logs
// exactly one line. A value with another type marker has its own message.
TEST_F(Settings, ReportADamagedIntArrayAndReadItAsEmpty) {
    const char* corrupt = "Corrupt preference file for locks";
    const std::pair<const char*, const char*> cases[] = {{"", corrupt},
                                                         {"AQAAAAAAAAA=", corrupt},
                                                         {"AQ!AAAA=", corrupt},
                                                         {"AQAAAAA", corrupt},
                                                         {"AwAAAAA=", "locks is not a Int32 array"}};
    for (const auto& [text, error] : cases) {
        lines.clear();
        // Stores the text directly, since IntArraySetting writes only well-formed arrays.
        SettingsStore::setString("locks", text);
        EXPECT_THAT(IntArraySetting::get("locks", 1, 15), IsEmpty()) << text;
        EXPECT_THAT(lines, ElementsAre(error)) << text;
    }
}

}  // namespace
}  // namespace ridgerun

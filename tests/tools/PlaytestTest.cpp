/*
 * Runs the playtest program as a process of its own on small scripts and checks its exit status
 * together with what it printed. Two further tests check what outlives a relaunch and which level
 * names `Course` accepts.
 */
#include <sys/wait.h>

#include <cstdio>

#include "driver/BadScript.h"
#include "driver/Course.h"
#include "platform/resources/Content.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

struct Outcome {
    int status;
    std::string output;
};

Outcome playtest(const std::string& options, const std::string& script) {
    // The quotes around END keep the shell from expanding anything in the script, and 2>&1 puts
    // error messages into the same output. A line of the script that is just END would end it
    // early.
    const std::string command = fmt::format("cd / && '{}/playtest' {} - 2>&1 <<'END'\n{}\nEND",
                                            content::programFolder().string(), options, script);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // The int keeps EOF apart from a byte of 255.
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) output += static_cast<char>(c);
    return {WEXITSTATUS(pclose(pipe)), output};
}

TEST(Playtest, TellsAFailureFromABadScript) {
    const std::tuple<std::string, std::string, int, std::string> cases[] = {
        {"", "scene test/Empty  # a comment\nprint scene\nprint shown:Visitor", 0, "test/Empty\ntrue\n"},
        {"", "set SelectWorld_KN.selectedWorld 2\nexpect SelectWorld_KN.selectedWorld > 1", 0, ""},
        {"", "\nuntil scene \"Some where\" 1", 1, "stdin:2: expected scene to be \"Some where\", found \"\""},
        {"", "scene Nowhere", 1, "scenes/Nowhere.xml"},
        {"", "tap Nothing", 1, "stdin:1: \"Nothing\" is"},
        {"", "jump", 2, "stdin:1: there is no command"},
        {"", "wait soon", 2, "not a number"},
        {"", "print SelectWorld_KN.world", 2, "SelectWorld_KN has no \"world\""},
        {"--size 0x0", "", 2, "--size"},
    };
    for (const auto& [options, script, status, output] : cases) {
        const Outcome outcome = playtest(options, script);
        EXPECT_EQ(outcome.status, status) << script;
        EXPECT_THAT(outcome.output, testing::HasSubstr(output)) << script;
    }
}

using Device = Launch;

TEST_F(Device, KeepsItsSettingsButNotItsStaticsFromOneLaunchToTheNext) {
    play(R"(set setting:coins 5
            set SelectWorld_KN.selectedWorld 2
            relaunch
            expect setting:coins 5
            expect SelectWorld_KN.selectedWorld 1)");
}

// A search of a level that the game does not list would ride another one, and keep its ride under the wrong
// name.
TEST(Course, NamesOnlyTheLevelsThatTheGameLists) {
    for (const char* name : {"1-01", "2-15", "4-12", "old-13"}) EXPECT_NO_THROW(Course{name}) << name;
    // 1-16 and old-14 lie one past the last level and 1-00 one before the first; 0-01 and 6-01 lie
    // outside the worlds, "2" has no level, and "x-01" has no number for a world.
    for (const char* name : {"1-16", "0-01", "6-01", "old-14", "1-00", "2", "x-01"})
        EXPECT_THROW(Course{name}, BadScript) << name;
}

}  // namespace
}  // namespace ridgerun

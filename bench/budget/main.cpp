#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "Levels.h"
#include "Measure.h"
#include "driver/CommandLine.h"
#include "driver/Script.h"
#include "driver/Session.h"
#include "platform/audio/Audio.h"
#include "platform/render/Display.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

using Clock = std::chrono::steady_clock;
using Samples = std::vector<double>;

/// Drawing every frame of every level would take a quarter of an hour.
constexpr int framesPerDrawing = 8;
constexpr int launchesTimed = 5;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>{Clock::now() - start}.count();
}

void launchToMenu(Session& session, Script& script) {
    display::useOffscreen(1280, 720, display::Smoothing::whereFast);
    audio::openLoopback();
    script.run("set setting:IsGotWelcomeGift true\nlaunch", "benchmark");
    session.game().show();
    script.run("until scene 2GlidmorMenu", "benchmark");
    session.game().show();
}

/// From before the program is loaded to the first drawn frame of the menu.
double timeLaunch(const char* program) {
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) _exit(execl(program, program, "--launch", nullptr));
    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0) throw Fault{"the game did not start"};
    return millisecondsSince(start);
}

/// The highest of a figure, and the level that had it.
struct Worst {
    double value = 0;
    std::string level;

    void note(double figure, const Level& where) {
        if (figure > value) *this = {figure, where.name};
    }
};

/// Goes into every level from the menu in one launch, and then rides each.
class Tour {
public:
    Worst loading, firstFrame, medianFrame, slowFrame, simulation;

    Tour() {
        launchToMenu(session, script);
        forEachLevel([this](const Level& level) { visit(level); });
        forEachLevel([this](const Level& level) { ride(level); });
    }

private:
    void visit(const Level& level) {
        script.run("scene 2GlidmorMenu\nwait 1", "benchmark");
        session.game().show();
        auto start = Clock::now();
        script.run(level.setUp, "benchmark");
        loading.note(millisecondsSince(start), level);
        start = Clock::now();
        session.game().show();
        firstFrame.note(millisecondsSince(start), level);
    }

    /// In a launch of its own, since a proof ride counts on the game's clock.
    void ride(const Level& level) {
        script.run("relaunch\n" + level.setUp, "benchmark");
        display::useOffscreen(1280, 720, display::Smoothing::whereFast);
        session.game().show();

        Samples drawn, simulated;
        auto start = Clock::now();
        session.afterFrame = [&] {
            const bool draws = frame::count() % framesPerDrawing == 0;
            if (draws) session.game().show();
            (draws ? drawn : simulated).push_back(millisecondsSince(start));
            start = Clock::now();
        };
        script.run(level.ride, "benchmark");
        session.afterFrame = nullptr;
        medianFrame.note(percentile(drawn, 0.5), level);
        slowFrame.note(percentile(drawn, 0.99), level);
        simulation.note(percentile(simulated, 0.5), level);
    }

    Session session{{}};
    Script script{session};
};

void printRow(std::string_view what, const Worst& measured, std::string_view unit, std::string_view limit) {
    const std::string figure = fmt::format("{:.{}f} {}", measured.value,
                                           measured.value < 1     ? 2
                                           : measured.value < 100 ? 1
                                                                  : 0,
                                           unit);
    fmt::print("| {:46} | {:>9} | {:6} | {:>7} |\n", what, figure, measured.level, limit);
}

void printBudget(const char* program) {
    Samples launches(launchesTimed);
    for (double& launch : launches) launch = timeLaunch(program);
    const Tour tour;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);

    fmt::print("| {:46} | {:>9} | {:6} | {:>7} |\n|---|--:|---|--:|\n", "1280 x 720", "measured", "level",
               "budget");
    printRow("start of the process to the menu", {percentile(launches, 0.5), ""}, "ms", "1000 ms");
    printRow("loading a level", tour.loading, "ms", "150 ms");
    printRow("its first drawn frame", tour.firstFrame, "ms", "");
    printRow("a drawn frame, median", tour.medianFrame, "ms", "16 ms");
    printRow("a drawn frame, 99th percentile", tour.slowFrame, "ms", "25 ms");
    printRow("a simulated frame without drawing, median", tour.simulation, "ms", "0.33 ms");
    printRow("peak memory over a tour of all levels", {static_cast<double>(usage.ru_maxrss) / 1024, ""}, "MB",
             "180 MB");
}

}  // namespace
}  // namespace ridgerun

int main(int count, char** arguments) {
    using namespace ridgerun;
    return exitStatusOf([&] {
        if (count == 1) {
            printBudget(arguments[0]);
        } else {
            Session session{{}};
            Script script{session};
            launchToMenu(session, script);
        }
        return true;
    });
}

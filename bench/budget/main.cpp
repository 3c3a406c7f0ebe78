/*
 * Measures what the game costs and prints it in tables beside its budget. Without arguments it
 * first times launches of itself as child processes, then loads and rides the levels inside this
 * process, and last plays the game in windows on a private X server, on the level whose median
 * drawn frame was slowest. The part in this process times drawn and undrawn frames apart; the
 * windowed part sees frames, processor time and memory from outside, between two lines that the
 * game's script prints. Without an X server the windowed tables are left out.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "Crowds.h"
#include "Levels.h"
#include "Measure.h"
#include "Window.h"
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
// The third fastest is the one reported: `percentile` takes index 0.5 * 4 = 2.
constexpr int launchesTimed = 5;

/// An unrelated 2D trial game from Debian's package `xmoto`, measured beside this one on the same screen.
constexpr const char* peer = "/usr/games/xmoto";
constexpr const char* peerLevel = "tut1";
// Spans for a program that is watched by the clock instead of by its lines; `inMenu` is also the
// wait in the game's own menu script.
constexpr std::chrono::seconds peerLoading{6}, settling{1}, peerRiding{5}, inMenu{10};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>{Clock::now() - start}.count();
}

// Serves both the tour and the child that `timeLaunch` starts. Each `show` draws what the script
// has just reached.
void launchToMenu(Session& session, Script& script) {
    display::useOffscreen(1280, 720);
    audio::openLoopback();
    script.run("set setting:IsGotWelcomeGift true\nlaunch", "benchmark");
    session.game().show();
    script.run("until scene 2GlidmorMenu", "benchmark");
    session.game().show();
}

/// From before the program is loaded to the first drawn frame of the menu.
double timeLaunch(const char* program) {
    const auto start = Clock::now();
    // The child draws the menu and ends, and its end is what stops the clock, so its shutdown is
    // counted too. `execl` searches no PATH, so `program` has to be a path; if it cannot be run,
    // the child exits with a status other than 0, which becomes the fault.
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

    // Only a higher figure replaces the one held: of 12, 15 and 15 the second stays.
    void note(double figure, const Level& where) {
        if (figure > value) *this = {figure, where.name};
    }
};

/// Goes into every level from the menu in one launch, and then rides each.
class Tour {
public:
    Worst loading, firstFrame, medianFrame, slowFrame, simulation;

    // The visits share the launch that reached the menu; the rides, which each relaunch, come
    // after them.
    Tour() {
        launchToMenu(session, script);
        forEachLevel([this](const Level& level) { visit(level); });
        forEachLevel([this](const Level& level) { ride(level); });
    }

private:
    // Goes back to the menu and draws it before the clock starts, so that leaving the previous
    // level is not counted as loading this one. Loading is timed without a draw, and the first
    // draw by itself, with whatever it still has to prepare.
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
        display::useOffscreen(1280, 720);
        // The first draw is a figure of its own in `visit`, so here it is done before the clock
        // starts.
        session.game().show();

        Samples drawn, simulated;
        auto start = Clock::now();
        // A sample runs from the end of the last call to the end of the draw, if any, in this one.
        // Frames 8, 16, 24 and so on are drawn, and their samples hold a simulated frame plus its
        // drawing; the seven between hold simulation alone.
        session.afterFrame = [&] {
            const bool draws = frame::count() % framesPerDrawing == 0;
            if (draws) session.game().show();
            (draws ? drawn : simulated).push_back(millisecondsSince(start));
            start = Clock::now();
        };
        script.run(level.ride, "benchmark");
        // The hook refers to this call's locals, while the session lives on.
        session.afterFrame = nullptr;
        medianFrame.note(percentile(drawn, 0.5), level);
        // With 201 drawn frames this is index 198, so the two slowest are passed over.
        slowFrame.note(percentile(drawn, 0.99), level);
        simulation.note(percentile(simulated, 0.5), level);
    }

    Session session{{}};
    Script script{session};
};

// Larger figures get fewer decimals: 0.333 is printed as 0.33, 12.34 as 12.3 and 140.6 as 141.
void printRow(std::string_view what, const Worst& measured, std::string_view unit, std::string_view limit) {
    const std::string figure = fmt::format("{:.{}f} {}", measured.value,
                                           measured.value < 1     ? 2
                                           : measured.value < 100 ? 1
                                                                  : 0,
                                           unit);
    fmt::print("| {:46} | {:>9} | {:6} | {:>7} |\n", what, figure, measured.level, limit);
}

/// Each figure of the game in a window, and of its peer where that is installed.
struct InWindow {
    std::string level;
    WindowFigures menu, ride;
    std::optional<WindowFigures> peerMenu, peerRide;
};

std::string playtest() { return (content::programFolder() / "playtest").string(); }

/// The game from the next line that its script prints to the one after.
WindowFigures playInWindow(Screen& screen, const std::string& script) {
    Program game{screen, {playtest(), "--window", "-"}, {{"ALSOFT_DRIVERS", "null"}}, script};
    // Everything up to the first line, loading included, is outside the measured span but still
    // inside the peak memory. The script has to print twice, or the wait for its second line ends
    // in a fault.
    game.awaitLine();
    return measure(game, [&] { return screen.framesUntilLine(game); });
}

WindowFigures peerInWindow(Screen& screen, const std::filesystem::path& home, bool rides) {
    std::vector<std::string> command{peer, "-win", "-res", "1280x720", "--nowww", "-p", "bench"};
    if (rides) command.insert(command.end(), {"-l", peerLevel});
    // SDL's disk driver writes the mixed sound to a file, here /dev/null, so the mixing itself is
    // still paid for.
    Program game{screen,
                 command,
                 {{"HOME", home.string()}, {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", "/dev/null"}}};
    screen.framesDuring(peerLoading);
    if (!rides) return measure(game, [&] { return screen.framesDuring(inMenu); });

    // The X server keeps the key down after `xdotool` has ended, until the `keyup` below.
    // `awaitEnd` is needed because the destructor would otherwise stop the tool at once, perhaps
    // before it had sent anything.
    Program{screen, {"xdotool", "mousemove", "640", "360", "keydown", "Up"}, {}}.awaitEnd();
    screen.framesDuring(settling);
    // `measure` ends the peer, so the key is released only after it has gone.
    const WindowFigures figures = measure(game, [&] { return screen.framesDuring(peerRiding); });
    Program{screen, {"xdotool", "keyup", "Up"}, {}}.awaitEnd();
    return figures;
}

std::optional<InWindow> measureInWindow(const std::string& heaviest) {
    std::optional<Screen> screen = Screen::start();
    if (!screen) return std::nullopt;
    InWindow figures{.level = heaviest, .menu = {}, .ride = {}, .peerMenu = {}, .peerRide = {}};
    // The two `print scene` lines mark the span: the first comes after a wait of 3 in the menu,
    // the second after one of 10.
    figures.menu = playInWindow(*screen, fmt::format("set setting:IsGotWelcomeGift true\nlaunch\n"
                                                     "until scene 2GlidmorMenu 60\nwait 3\nprint scene\n"
                                                     "wait {}\nprint scene\n",
                                                     inMenu.count()));
    // A name that no level has runs nothing and leaves `ride` at its zeros.
    forEachLevel([&](const Level& level) {
        if (level.name == heaviest)
            figures.ride =
                playInWindow(*screen, level.setUp + "print scene\n" + level.ride + "\nprint scene\n");
    });
    if (access(peer, X_OK) == 0) {
        // Its settings and its table of levels, made at its first start.
        std::string folder = (std::filesystem::temp_directory_path() / "peer-XXXXXX").string();
        // `mkdtemp` writes the name it chose over the six X's in place, so `folder` holds the real
        // path afterwards.
        if (!mkdtemp(folder.data())) throw Fault{"cannot make a folder for {}", peer};
        figures.peerMenu = peerInWindow(*screen, folder, false);
        figures.peerRide = peerInWindow(*screen, folder, true);
        std::filesystem::remove_all(folder);
    }
    return figures;
}

/// A ride of ten seconds into the costliest crowds that a player may be sent, opened by its code as a player
/// opens one, timed from outside. At real speed the ride takes ten seconds.
struct CrowdInWindow {
    std::string what;
    WindowFigures ride;
};
// Sets the length of the ride in the scripts and is what `printCrowds` divides by, so the two
// agree.
constexpr std::chrono::seconds crowdRide{10};

std::vector<CrowdInWindow> measureCrowdsInWindow() {
    // No screen gives an empty list, for which `printCrowds` prints nothing.
    std::optional<Screen> screen = Screen::start();
    if (!screen) return {};
    // Opened to be played, and opened in the editor and ridden from there.
    const std::pair<const char*, const char*> ways[]{
        {"played", "call LevelParser.getLevelDataAt 111111 false\nuntil scene LEVEL_USERS 60\nwait 1\n"},
        {"test ride",
         "set prevCreated.overwriteLevelName 111111\nset prevCreated.lvledit true\n"
         "call LevelParser.getLevelDataAt 111111 true\nwait 1\nuntil scene LevelEditor 60\nwait 4\n"
         "tap Test\nwait 0.5\n"}};
    std::vector<CrowdInWindow> crowds;
    // Six crowds in three layouts, opened in two ways, make 36 runs, each in a process of its own,
    // so that the peak memory of one does not hide that of another.
    for (const auto& [piece, shape] : costliestCrowds) {
        for (const Layout& layout : layouts) {
            // Built once for both ways, outside the processes measured.
            const std::string level = crowdOf(piece, shape, layout).write();
            for (const auto& [way, opening] : ways) {
                // The first line is printed once `opening` is through, so only the held ride lies
                // between the two, and building and loading the level do not count towards its
                // time.
                const std::string script = fmt::format(
                    "set setting:111111 \"{}\"\nscene LevelEditor\nwait 0.1\n{}print scene\n"
                    "hold ForwardInput {}\nprint scene\n",
                    level, opening, crowdRide.count());
                crowds.push_back({fmt::format("{}, {} {}, {}", piece, shape.name, layout.name, way),
                                  playInWindow(*screen, script)});
            }
        }
    }
    return crowds;
}

void printCrowds(const std::vector<CrowdInWindow>& crowds) {
    if (crowds.empty()) return;
    fmt::print("\n| {:40} | {:>7} | {:>5} | {:>6} | {:>5} | {:>7} |\n|---|--:|--:|--:|--:|--:|\n",
               "a crowded level in a window, 10 s ridden", "took", "speed", "frames", "cores", "peak MB");
    for (const CrowdInWindow& crowd : crowds) {
        // A ride of 10 s that took 12.5 s gives 0.80x.
        const double speed = static_cast<double>(crowdRide.count()) / crowd.ride.seconds;
        fmt::print("| {:40} | {:>5.2f} s | {:>4.2f}x | {:>6.0f} | {:>5.2f} | {:>7.0f} |\n", crowd.what,
                   crowd.ride.seconds, speed, crowd.ride.framesPerSecond, crowd.ride.cores,
                   crowd.ride.peakMegabytes);
    }
    fmt::print("\nThe goal is real speed (1.00x) under 300 MB.\n");
}

/// `goal` is the fewest frames a second, or the most of any other figure; left out, it is the peer's figure.
void printWindowRow(std::string_view what, double ours, const std::optional<WindowFigures>& peerFigures,
                    double WindowFigures::*field, std::optional<double> goal, const char* format) {
    // The format is a parameter, so fmt cannot check it while compiling and needs `runtime`. A
    // missing value becomes an empty cell.
    const auto shown = [&](std::optional<double> value) {
        return value ? fmt::format(fmt::runtime(format), *value) : std::string{};
    };
    const std::optional<double> theirs = peerFigures ? std::optional{(*peerFigures).*field} : std::nullopt;
    // The one figure compared here of which more is better.
    const bool framesCount = field == &WindowFigures::framesPerSecond;
    if (!goal) goal = theirs;
    // Frames are judged rounded, as they are printed: 59.6 meets a goal of 60. Other figures are
    // compared unrounded, so 0.504 against 0.496 is a `no` though both cells read 0.50. With
    // neither a goal nor a peer the cell stays empty.
    const char* met = !goal ? "" : (framesCount ? std::round(ours) >= *goal : ours <= *goal) ? "yes" : "no";
    fmt::print("| {:48} | {:>6} | {:>6} | {:>6} | {:3} |\n", what, shown(ours), shown(theirs), shown(goal),
               met);
}

void printWindow(const InWindow& figures) {
    constexpr double framesWanted = 60;
    const std::string ride = fmt::format("play, {} on its proof ride", figures.level);
    fmt::print("\n| {:48} | {:>6} | {:>6} | {:>6} | {:3} |\n|---|--:|--:|--:|---|\n",
               "1280 x 720 in a window, under Xvfb", "ours", "X-Moto", "goal", "met");
    printWindowRow("menu: frames a second", figures.menu.framesPerSecond, figures.peerMenu,
                   &WindowFigures::framesPerSecond, framesWanted, "{:.0f}");
    // No goal is given, so the peer's cores are the limit; the same holds for the ride's cores and
    // the memory below.
    printWindowRow("menu: cores", figures.menu.cores, figures.peerMenu, &WindowFigures::cores, {}, "{:.2f}");
    printWindowRow(ride + ": frames a second", figures.ride.framesPerSecond, figures.peerRide,
                   &WindowFigures::framesPerSecond, framesWanted, "{:.0f}");
    printWindowRow(ride + ": cores", figures.ride.cores, figures.peerRide, &WindowFigures::cores, {},
                   "{:.2f}");
    printWindowRow("peak memory in play, MB", figures.ride.peakMegabytes, figures.peerRide,
                   &WindowFigures::peakMegabytes, {}, "{:.0f}");
    if (figures.peerRide)
        fmt::print("\nX-Moto plays {} with the throttle held. Both mix their sound into nothing.\n",
                   peerLevel);
}

void printBudget(const char* program) {
    Samples launches(launchesTimed);
    for (double& launch : launches) launch = timeLaunch(program);
    const Tour tour;
    rusage usage{};
    // Covers this process alone, so the children of `timeLaunch` add nothing to it, and it is read
    // before any crowd is built here.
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
    // Puts the first table out before the long measuring in windows, and keeps it if a fault ends
    // that.
    std::fflush(stdout);

    if (const auto inWindow = measureInWindow(tour.medianFrame.level)) {
        printWindow(*inWindow);
        printCrowds(measureCrowdsInWindow());
    } else {
        fmt::print("\nThere is no Xvfb here, so nothing was measured in a window.\n");
    }
}

}  // namespace
}  // namespace ridgerun

// Arguments that fit none of the three forms land in the last branch, which draws the menu and
// ends: that is what the child started by `timeLaunch` with `--launch` does.
int main(int count, char** arguments) {
    using namespace ridgerun;
    return exitStatusOf([&] {
        if (count == 1) {
            printBudget(arguments[0]);
        } else if (count == 2 && arguments[1] == std::string_view{"--crowds"}) {
            // The crowded levels alone.
            const auto crowds = measureCrowdsInWindow();
            printCrowds(crowds);
            // Nothing measured gives false here, while the full budget prints a note and still
            // gives true.
            return !crowds.empty();
        } else if (count == 3 && arguments[1] == std::string_view{"--window"}) {
            // The window's figures alone, on the level named.
            const auto inWindow = measureInWindow(arguments[2]);
            if (inWindow) printWindow(*inWindow);
            return inWindow.has_value();
        } else {
            Session session{{}};
            Script script{session};
            launchToMenu(session, script);
        }
        return true;
    });
}

/*
 * Runs other programs on a private X server and measures them from outside. A screen starts Xvfb,
 * connects to it and adds up the area of the rectangles drawn; a program is a child process with
 * pipes on its input and output. `measure` takes the child's processor time before and after a
 * watch that lets time pass, then ends the child for its peak memory. A screen has to outlive the
 * programs on it.
 */
#include "Window.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/base/Log.h"

namespace ridgerun {
namespace {

constexpr int screenWidth = 1280;
constexpr int screenHeight = 720;
constexpr int pollMilliseconds = 20;
/// For a line from a program measured: its script has gone wrong by then.
constexpr std::chrono::minutes longestWait{2};

Display* xOf(void* connection) { return static_cast<Display*>(connection); }

/// Runs `command` in a child with `environment` added, its input and output on the pipes given; -1 for none.
pid_t launch(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment,
             int input, int output) {
    const pid_t child = fork();
    if (child != 0) return child;
    // The copies that `dup2` makes stay open across exec, even where the pipe ends themselves are
    // closed by it.
    if (input >= 0) dup2(input, STDIN_FILENO);
    if (output >= 0) dup2(output, STDOUT_FILENO);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> words;
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);
    execvp(words[0], words.data());
    // Reached only if exec failed; a return here would leave a second copy of the caller running.
    _exit(127);
}

}  // namespace

std::optional<Screen> Screen::start() {
    int number[2];
    // Not closed on exec, since the server has to inherit the writing end whose number it is
    // given.
    if (pipe(number) != 0) return std::nullopt;
    const pid_t server = launch({"Xvfb", "-displayfd", std::to_string(number[1]), "-screen", "0",
                                 fmt::format("{}x{}x24", screenWidth, screenHeight), "-nolisten", "tcp"},
                                {}, -1, -1);
    // With this copy left open, the read below would never come to an end if Xvfb failed to start.
    close(number[1]);
    std::string digits;
    char character = 0;
    while (read(number[0], &character, 1) == 1 && character != '\n') digits += character;
    close(number[0]);
    // Xvfb writes its display number and a newline once it is ready, so `99` becomes `:99`; no
    // digits mean that it ended without serving.
    if (digits.empty()) {
        waitpid(server, nullptr, 0);
        return std::nullopt;
    }
    return Screen{server, ":" + digits};
}

Screen::Screen(int server, std::string display) : server(server), display(std::move(display)) {
    connection = XOpenDisplay(this->display.c_str());
    int errors = 0;
    if (!connection || !XDamageQueryExtension(xOf(connection), &damageEvents, &errors))
        throw Fault{"the X server on {} counts no frames", this->display};
    // Raw rectangles are reported one by one as they are drawn, with nothing to acknowledge
    // between them.
    XDamageCreate(xOf(connection), DefaultRootWindow(xOf(connection)), XDamageReportRawRectangles);
}

// Leaves -1 and null behind, so that the destructor of the one moved from neither closes nor kills
// anything.
Screen::Screen(Screen&& other) noexcept
    : server(std::exchange(other.server, -1)),
      display(std::move(other.display)),
      connection(std::exchange(other.connection, nullptr)),
      damageEvents(other.damageEvents) {}

Screen::~Screen() {
    // Before the server is stopped, since Xlib by default ends the whole process on a broken
    // connection.
    if (connection) XCloseDisplay(xOf(connection));
    if (server <= 0) return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}

void Screen::takeEvents() {
    Display* x = xOf(connection);
    while (XPending(x)) {
        XEvent event;
        XNextEvent(x, &event);
        if (event.type != damageEvents + XDamageNotify) continue;
        const XRectangle& drawn = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
        area += static_cast<double>(drawn.width) * drawn.height;
    }
}

// Events left from before are taken first and their area dropped. Rectangles are then summed and
// divided by the 921,600 pixels of the screen, so two draws of 640 x 720 make one frame.
double Screen::framesDuring(std::chrono::milliseconds span) {
    takeEvents();
    area = 0;
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
        pollfd events{ConnectionNumber(xOf(connection)), POLLIN, 0};
        poll(&events, 1, pollMilliseconds);
        takeEvents();
    }
    return area / (screenWidth * screenHeight);
}

double Screen::framesUntilLine(Program& program) {
    takeEvents();
    area = 0;
    const auto end = std::chrono::steady_clock::now() + longestWait;
    // A line that came together with the end of the output still counts, as `ended` is looked at
    // only after no line was found.
    while (!program.readLine(0)) {
        if (program.ended) throw Fault{"the program ended before it was measured"};
        if (std::chrono::steady_clock::now() > end) throw Fault{"the program printed nothing for too long"};
        pollfd events[] = {{ConnectionNumber(xOf(connection)), POLLIN, 0}, {program.output, POLLIN, 0}};
        poll(events, 2, pollMilliseconds);
        takeEvents();
    }
    takeEvents();
    return area / (screenWidth * screenHeight);
}

Program::Program(const Screen& screen, const std::vector<std::string>& command,
                 std::map<std::string, std::string> environment, const std::string& input) {
    // Closed on exec, so that the child holds no end of its own input open and reads to the script's end.
    int toChild[2], fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw Fault{"cannot start {}", command.front()};
    environment["DISPLAY"] = screen.name();
    process = launch(command, environment, toChild[0], fromChild[1]);
    close(toChild[0]);
    close(fromChild[1]);
    output = fromChild[0];
    // Lets `readLine` read until nothing is left: `read` then gives -1, and 0 only once the
    // child's end is closed.
    fcntl(output, F_SETFL, O_NONBLOCK);
    if (!input.empty() && write(toChild[1], input.data(), input.size()) != std::ssize(input))
        throw Fault{"cannot give {} its script", command.front()};
    close(toChild[1]);
}

Program::~Program() {
    if (process > 0) end();
    close(output);
}

// Drops the first whole line and keeps the rest in `pending`, so two lines that arrive at once are
// given by two calls.
bool Program::readLine(int waitMilliseconds) {
    if (waitMilliseconds > 0) {
        pollfd events{output, POLLIN, 0};
        poll(&events, 1, waitMilliseconds);
    }
    char buffer[4096];
    ssize_t count = 0;
    while ((count = read(output, buffer, sizeof buffer)) > 0) pending.append(buffer, count);
    if (count == 0) ended = true;
    const auto newline = pending.find('\n');
    if (newline == pending.npos) return false;
    pending.erase(0, newline + 1);
    return true;
}

void Program::awaitLine() {
    const auto end = std::chrono::steady_clock::now() + longestWait;
    while (!readLine(pollMilliseconds)) {
        if (ended) throw Fault{"the program ended before it was measured"};
        if (std::chrono::steady_clock::now() > end) throw Fault{"the program printed nothing for too long"};
    }
}

void Program::awaitEnd() {
    waitpid(process, nullptr, 0);
    // Keeps the destructor from signalling a number that may belong to another process by now.
    process = -1;
}

double Program::cpuSeconds() const {
    std::ifstream file{fmt::format("/proc/{}/stat", process)};
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name in brackets may hold blanks; the fields after it are numbered from 3.
    std::istringstream fields{text.substr(text.rfind(')') + 2)};
    std::string field;
    double ticks = 0;
    // Fields 14 and 15 are user and system time in clock ticks: 250 and 50 at 100 a second make 3
    // seconds.
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number >= 14) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Program::end() {
    kill(process, SIGTERM);
    int status = 0;
    rusage usage{};
    // `wait4` reports the usage of this one child; Linux gives `ru_maxrss` in kilobytes.
    wait4(process, &status, 0, &usage);
    process = -1;
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

WindowFigures measure(Program& program, const std::function<double()>& watch) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuAtStart = program.cpuSeconds();
    const double frames = watch();
    const double cpu = program.cpuSeconds() - cpuAtStart;
    const double seconds = std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
    // `end` comes after the last reading of /proc, whose entry goes with the process, and the time
    // it takes is not in `seconds`.
    return {frames / seconds, cpu / seconds, program.end(), seconds};
}

}  // namespace ridgerun

#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ridgerun {

/// What a program costs while it plays in a real window, measured from outside it, as its player's machine
/// sees it.
struct WindowFigures {
    double framesPerSecond = 0;
    double cores = 0;          ///< Processor time over the same span, in all of its threads.
    double peakMegabytes = 0;  ///< Over the whole run, loading included.
    double seconds = 0;        ///< That it was measured over.
};

/// An X server of its own, with one screen of 1280 x 720, that counts the frames put on it. Null if there is
/// no Xvfb on this machine.
class Screen {
public:
    static std::optional<Screen> start();
    ~Screen();
    Screen(Screen&& other) noexcept;
    Screen& operator=(Screen&&) = delete;

    const std::string& name() const { return display; }
    /// Lets `span` pass, and gives how many whole screens were drawn over in it.
    double framesDuring(std::chrono::milliseconds span);
    /// The same, until `program` prints a line.
    double framesUntilLine(class Program& program);

private:
    Screen(int server, std::string display);
    void takeEvents();

    int server;
    std::string display;
    void* connection = nullptr;  ///< The X library's `Display`, kept out of this header.
    int damageEvents = 0;
    double area = 0;
};

/// Another program, started on a screen, whose standard output is read line by line.
class Program {
public:
    /// `input` is its whole standard input.
    Program(const Screen& screen, const std::vector<std::string>& command,
            std::map<std::string, std::string> environment, const std::string& input = "");
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Throws a `Fault` if the program ends first.
    void awaitLine();
    /// Waits until it ends by itself.
    void awaitEnd();
    /// Processor seconds so far, in all of its threads.
    double cpuSeconds() const;
    /// Asks it to quit, waits, and gives its peak memory in megabytes.
    double end();

private:
    friend class Screen;
    bool readLine(int waitMilliseconds);

    int process;
    int output;
    std::string pending;
    bool ended = false;
};

/// Measures `program` while `watch` lets time pass and gives the frames drawn meanwhile, then ends it.
WindowFigures measure(Program& program, const std::function<double()>& watch);

}  // namespace ridgerun

/*
 * Keeps one launch of the game going at a time and collects what a script may ask about later: log
 * lines, faults and opened links. The constructor settles the options and begin() turns them into
 * a running game. relaunch() goes through begin() again, so a setting lasts into the next launch
 * by being written back to `options`. Log lines arrive through a listener bound to this object,
 * which is in place before the first launch and replaced when the session ends.
 */
#include "driver/Session.h"

#include <algorithm>
#include <cstdlib>

#include "driver/BadScript.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/net/Web.h"
#include "platform/render/Display.h"
#include "platform/resources/Content.h"
#include "platform/resources/Product.h"

namespace ridgerun {
namespace {

namespace fs = std::filesystem;

constexpr std::ptrdiff_t rememberedLines = 5000;

// mkdtemp() writes the real name over the X's in `pattern`, so the same string is the folder's
// path afterwards.
fs::path makeTemporaryFolder() {
    std::string pattern = fs::temp_directory_path() / "ridgerun-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Fault{"cannot make a folder like {}", pattern};
    return pattern;
}

}  // namespace

std::optional<glm::ivec2> Session::sizeNamed(std::string_view words) {
    constexpr int largest = 8192;
    const auto sides = strings::split(words, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is no number becomes 0 and is refused below, as "1280x" is; each side must lie
    // between 1 and 8192.
    const glm::ivec2 size{strings::toInt(sides.front()).value_or(0),
                          strings::toInt(sides.back()).value_or(0)};
    if (glm::any(glm::lessThanEqual(size, glm::ivec2{0})) ||
        glm::any(glm::greaterThan(size, glm::ivec2{largest})))
        return std::nullopt;
    return size;
}

Session::Session(Options chosen) : options(std::move(chosen)), ownsProfile(!options.profile) {
    if (ownsProfile) options.profile = makeTemporaryFolder();
    // In front because later overlays win: the caller's own folders override this one.
    options.overlays.insert(options.overlays.begin(), content::programFolder() / "test-content");
    previousListener = log::listen([this](log::Level level, std::string_view line) { note(level, line); });
    try {
        begin();
    } catch (...) {
        // No destructor runs after a constructor throws, and the listener must not outlive this
        // object.
        log::listen(previousListener);
        throw;
    }
}

Session::~Session() {
    // The launch goes first, while its last lines can still be noted and its folder still exists.
    launch.reset();
    log::listen(previousListener);
    std::error_code ignored;
    if (ownsProfile) fs::remove_all(profile(), ignored);
}

void Session::begin() {
    for (const fs::path& folder : options.overlays) content::overlay(folder);
    launch.emplace(Application::Options{profile(), options.width, options.height, options.windowed});
    Random::shared() = Random{static_cast<std::uint64_t>(options.seed)};
    if (options.host) product::setHost(*options.host);
    setOffline(options.offline);
    if (options.clock || !options.windowed) wallClock::set(options.clock.value_or(wallClock::now()));
    if (options.windowed) return;
    application::interceptLinks(
        [this](std::string_view address) { fmt::print("link {}\n", links.emplace_back(address)); });
}

void Session::relaunch() {
    // Read before the old launch ends, so that begin() carries on from this time and not from the
    // one first chosen.
    options.clock = wallClock::now();
    launch.reset();
    begin();
}

void Session::setOffline(bool offline) {
    options.offline = offline;
    web::setOffline(offline);
}

void Session::resize(int width, int height) {
    if (options.windowed) throw BadScript{"a window keeps the size that the player gives it"};
    options.width = width;
    options.height = height;
    display::useOffscreen(width, height);
}

void Session::overlay(const fs::path& folder) { content::overlay(options.overlays.emplace_back(folder)); }

void Session::passFrames(int count) {
    if (options.windowed && count > 0) return launch->play([&] { return --count > 0; });
    for (; count > 0 && !application::hasQuit(); --count) {
        launch->tick();
        if (afterFrame) afterFrame();
    }
}

bool Session::hasLogged(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return strings::contains(line, text); });
}

void Session::note(log::Level level, std::string_view line) {
    // At 10000 lines the oldest 5000 go in one step, which shifts the rest only once in 5000
    // lines.
    if (std::ssize(lines) == 2 * rememberedLines) lines.erase(lines.begin(), lines.begin() + rememberedLines);
    lines.emplace_back(line);
    if (level == log::Level::fault) faults.emplace_back(line);
    if (level == log::Level::warning) fmt::print(stderr, "{}\n", line);
    if (level < log::Level::warning && options.printsLog) fmt::print("{}\n", line);
}

}  // namespace ridgerun

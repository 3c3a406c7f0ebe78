#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/time/WallClock.h"

namespace ridgerun {

/// A device under a script's control: one data folder, and one launch of the game at a time.
class Session {
public:
    struct Options {
        /// Left out, a fresh one that is removed afterwards.
        std::optional<std::filesystem::path> profile{};
        int width = 1280;
        int height = 720;
        int seed = 1;
        std::optional<LocalTime> clock{};
        std::optional<std::string> host{};
        /// Content found before the game's own; the last wins.
        std::vector<std::filesystem::path> overlays{};
        bool offline = false;
        bool printsLog = false;
        bool windowed = false;
    };

    /// A screen's size in pixels from its words, "1280x720"; none if they make no sense.
    static std::optional<glm::ivec2> sizeNamed(std::string_view words);

    explicit Session(Options chosen);
    ~Session();

    Application& game() { return *launch; }
    const std::filesystem::path& profile() const { return *options.profile; }

    void passFrames(int count);
    /// Called after each frame that passes without a window.
    std::function<void()> afterFrame;

    /// Ends the launch and begins another with no scene loaded. The clock runs on.
    void relaunch();

    // These hold for later launches too.
    void setOffline(bool offline);
    /// Without a window only: a screen of another size from the next frame on.
    void resize(int width, int height);
    void overlay(const std::filesystem::path& folder);

    /// The faults reported since this was last asked.
    std::vector<std::string> takeFaults() { return std::exchange(faults, {}); }
    /// Whether one of the recent lines of the log contains `text`.
    bool hasLogged(std::string_view text) const;
    const std::vector<std::string>& openedLinks() const { return links; }

private:
    void begin();
    void note(log::Level level, std::string_view line);

    Options options;
    bool ownsProfile;
    log::Listener previousListener;
    std::optional<Application> launch;
    std::vector<std::string> lines;
    std::vector<std::string> faults;
    std::vector<std::string> links;
};

}  // namespace ridgerun

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace ridgerun {

/// One launch of the game: it owns the frame loop and everything that the loop drives. There is at most
/// one at a time, and when it is gone every `PerLaunch` is as new.
class Application {
public:
    struct Options {
        std::filesystem::path dataFolder{};
        int width = 1280;
        int height = 720;
        /// With a window, sound and a browser. Without, nothing needs a display and no link opens.
        bool windowed = false;
    };

    /// Throws a `Fault` that says why the game cannot start.
    explicit Application(const Options& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Where a player's data is kept on this machine.
    static std::filesystem::path userDataFolder();

    /// Changes scene now, between frames.
    void loadScene(std::string_view name);
    /// Loads the first scene, as a player's launch does.
    void start();

    /// One sixtieth of a second, without drawing.
    void tick();
    /// Draws the present state, or one `blend` of the way to it from the last, and puts it on the screen.
    void show(float blend = 1);
    /// Ticks and draws at real speed until the player quits or `keepGoing`, asked after each tick, says no.
    void play(const std::function<bool()>& keepGoing = {});
    void saveScreenshot(const std::filesystem::path& file);
};

/// What the game may ask of the launch that it runs in.
namespace application {

/// At the end of the frame.
void quit();
bool hasQuit();

/// Stops game time and the behaviours, as a phone does while another app has the screen, and tells them.
void setPaused(bool paused);

/// Opens an http, https or store link in the browser. False for any other address.
bool openLink(std::string_view address);
/// Takes over from the browser for the rest of the launch.
void interceptLinks(std::function<void(std::string_view)> handler);
void copyToClipboard(std::string_view text);
void keepScreenAwake();

/// Draws the game as it stands, unseen, and gives a region of the screen as the bytes of a PNG file.
std::string photograph(Rect region);

const std::filesystem::path& dataFolder();

}  // namespace application
}  // namespace ridgerun

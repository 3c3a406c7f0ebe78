#include "platform/app/Application.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/base/Memory.h"
#include "platform/clients/screens/SavingNotice.h"
#include "platform/gui/Pass.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/input/Events.h"
#include "platform/input/SdlInput.h"
#include "platform/net/Web.h"
#include "platform/physics/Physics.h"
#include "platform/render/Display.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Render.h"
#include "platform/render/Texture.h"
#include "platform/resources/Product.h"
#include "platform/resources/Value.h"
#include "platform/scene/Stage.h"
#include "platform/settings/SettingsStore.h"
#include "platform/time/Frame.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"

namespace ridgerun {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Clock::duration tickLength = std::chrono::nanoseconds{1'000'000'000 / frame::perSecond};
/// A machine that falls further behind plays in slow motion instead of skipping ahead.
constexpr Clock::duration longestCatchUp = 5 * tickLength;
/// How long a tick without a window waits for a web request that is under way.
constexpr std::chrono::milliseconds networkPatience{1000 / frame::perSecond};
/// Whether the window covered the desktop when the player last left it so.
constexpr std::string_view fullScreenKey = "device.fullScreen";

struct Launch {
    Application::Options options;
    std::function<void(std::string_view)> linkHandler;
    bool hasQuit = false;
    Clock::time_point simulatedUntil{};  ///< Kept, so that playing a frame at a time keeps real speed too.
};

PerLaunch<Launch> launch;

/// A library that loses the display calls exit() from inside a frame. The statics would then be destroyed
/// in an order that the scene does not survive, so a launch under way keeps what it has saved and leaves
/// at once instead.
bool isUnderWay = false;

void leaveAtOnce() {
    if (!isUnderWay) return;
    SettingsStore::commit();
    std::_Exit(EXIT_FAILURE);
}

/// F11, and Alt+Enter, as in other desktop games. The game never sees them.
bool switchesFullScreen(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
    const SDL_Keysym key = event.key.keysym;
    const bool isSwitch = key.scancode == SDL_SCANCODE_F11 ||
                          ((key.mod & KMOD_ALT) != 0 &&
                           (key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER));
    if (!isSwitch || event.type == SDL_KEYUP || event.key.repeat) return isSwitch;
    const bool fullScreen = !display::isFullScreen();
    display::setFullScreen(fullScreen);
    SettingsStore::setInt(fullScreenKey, fullScreen);
    return true;
}

/// False while the window cannot be seen.
bool takeEvents(bool visible) {
    SDL_Event event;
    while (!launch->hasQuit && (visible ? SDL_PollEvent(&event) : SDL_WaitEvent(&event))) {
        if (switchesFullScreen(event)) continue;
        input::postFromSdl(event);
        if (event.type == SDL_QUIT) application::quit();
        if (event.type != SDL_WINDOWEVENT) continue;
        const auto change = event.window.event;
        if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN) return false;
        if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_SHOWN) return true;
    }
    return visible;
}

/// Sleeps while the window is hidden, as an app in the background does.
void serveWindow() {
    if (takeEvents(true)) return;
    const bool wasPaused = frame::isPaused();
    application::setPaused(true);
    audio::advance();
    SettingsStore::commit();
    while (!launch->hasQuit && !takeEvents(false)) {
    }
    application::setPaused(wasPaused);
}

/// The box's colours, from the interface kit's palette, where a desktop lets it have its own.
constexpr std::array<std::pair<SDL_MessageBoxColorType, std::string_view>, SDL_MESSAGEBOX_COLOR_MAX>
    boxColours{{
        {SDL_MESSAGEBOX_COLOR_BACKGROUND, "panel"},
        {SDL_MESSAGEBOX_COLOR_TEXT, "paper"},
        {SDL_MESSAGEBOX_COLOR_BUTTON_BORDER, "accentLight"},
        {SDL_MESSAGEBOX_COLOR_BUTTON_BACKGROUND, "accent"},
        {SDL_MESSAGEBOX_COLOR_BUTTON_SELECTED, "accentDeep"},
    }};

/// In a box of its own, with the words that standard error gets, as a sentence. Nothing where there is no
/// display.
void showRefusal(std::string words) {
    if (words.empty()) return;
    words.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(words.front())));
    if (words.back() != '.') words += '.';
    const std::string title = product::value("title");

    SDL_MessageBoxColorScheme scheme{};
    for (const auto& [use, name] : boxColours) {
        Color colour;
        parse(name, colour);
        const auto channel = [](float share) { return static_cast<Uint8>(std::lround(255 * share)); };
        scheme.colors[use] = {channel(colour.r), channel(colour.g), channel(colour.b)};
    }
    const SDL_MessageBoxButtonData button{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
    const SDL_MessageBoxData box{
        SDL_MESSAGEBOX_ERROR, nullptr, title.c_str(), words.c_str(), 1, &button, &scheme};
    int pressed = 0;
    SDL_ShowMessageBox(&box, &pressed);
}

void draw(float blend) {
    display::beginFrame();
    render::drawCameras(blend);
    ui::draw();
}

}  // namespace

Application::Application(const Options& options) {
    returnLargeBlocksAtOnce();
    launch->options = options;
    try {
        SettingsStore::open(options.dataFolder);
        if (options.windowed) {
            display::openWindow(product::value("title"), options.width, options.height,
                                SettingsStore::getInt(fullScreenKey) != 0);
            if (const auto icon = Texture::load(product::value("icon")))
                display::setWindowIcon(icon->image());
            audio::openSpeakers();
        } else {
            display::useOffscreen(options.width, options.height);
        }
    } catch (const std::exception& reason) {
        // A player who started the game from the desktop has no terminal to read why it did not come.
        try {
            if (options.windowed) showRefusal(reason.what());
        } catch (...) {
            // The box is for the player's eyes alone: standard error still gets the words.
        }
        LaunchState::resetAll();
        throw;
    }
    static const bool leavesAtOnce = std::atexit(leaveAtOnce) == 0;
    isUnderWay = leavesAtOnce;
}

Application::~Application() {
    Stage::current().announce(&Behaviour::onApplicationQuit);
    Stage::current().clear();
    LaunchState::resetAll();
    isUnderWay = false;
}

std::filesystem::path Application::userDataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path{
        SDL_GetPrefPath("", product::value("packageId").c_str()), SDL_free};
    if (!path) throw Fault{"cannot make a folder for saved data: {}", SDL_GetError()};
    return path.get();
}

void Application::loadScene(std::string_view name) {
    scene::load(name);
    Stage::current().changeScene();
}

void Application::start() {
    scene::load(0);
    Stage::current().changeScene();
}

void Application::tick() {
    Stage& stage = Stage::current();
    frame::begin();
    input::beginFrame();
    // Before anything hit-tests them in this frame.
    ScreenTexture::refitAll();
    web::poll(launch->options.windowed ? std::chrono::milliseconds{0} : networkPatience);
    while (frame::takePhysicsStep()) {
        stage.callAll(&Behaviour::onPhysicsStep);
        physics::step();
    }
    physics::showBetweenSteps(frame::physicsBlend());
    stage.callAll(&Behaviour::onUpdate);
    Scheduler::current().advance();
    tween::advance();
    stage.callAll(&Behaviour::onLateUpdate);
    ParticleSystem::updateAll();
    Canvas::layOutAll();
    gui::runPass();
    stage.destroyDoomed();
    stage.changeScene();
    audio::advance();
    SettingsStore::commit();
    SavingNotice::follow();
}

void Application::show(float blend) {
    draw(blend);
    display::present();
}

void Application::play(const std::function<bool()>& keepGoing) {
    Clock::time_point& simulatedUntil = launch->simulatedUntil;
    if (simulatedUntil == Clock::time_point{}) simulatedUntil = Clock::now();
    while (!launch->hasQuit) {
        serveWindow();
        // A screen that refreshes faster than the game ticks gets poses blended between ticks. Any other gets
        // one picture a tick, and the processor sleeps in between.
        const Clock::duration refresh = display::refreshInterval();
        const bool blends = refresh > Clock::duration{} && refresh < tickLength;
        const Clock::time_point now = Clock::now();
        simulatedUntil = std::max(simulatedUntil, now - longestCatchUp);
        bool ticked = false;
        while (simulatedUntil <= now && !launch->hasQuit) {
            simulatedUntil += tickLength;
            render::rememberPoses();
            tick();
            ticked = true;
            if (keepGoing && !keepGoing()) return;
        }
        if (blends) {
            show(1 - std::chrono::duration<float>{simulatedUntil - now} / tickLength);
            // In case the screen does not wait after all.
            std::this_thread::sleep_until(now + refresh / 2);
        } else {
            if (ticked) show();
            std::this_thread::sleep_until(simulatedUntil);
        }
    }
}

void Application::saveScreenshot(const std::filesystem::path& file) {
    draw(1);
    display::screenshot().savePng(file);
    display::present();
}

namespace application {

void quit() { launch->hasQuit = true; }
bool hasQuit() { return launch->hasQuit; }

void setPaused(bool paused) {
    if (paused == frame::isPaused()) return;
    frame::setPaused(paused);
    Stage::current().announce([&](Behaviour& behaviour) { behaviour.onApplicationPause(paused); });
}

bool openLink(std::string_view address) {
    const bool isKnownKind = address.starts_with("http://") || address.starts_with("https://") ||
                             address.starts_with("market://details?id=");
    const bool isOneWord = std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
    if (!isKnownKind || !isOneWord) return false;
    if (launch->linkHandler) {
        launch->linkHandler(address);
        return true;
    }
    return launch->options.windowed && SDL_OpenURL(std::string{address}.c_str()) == 0;
}

void interceptLinks(std::function<void(std::string_view)> handler) {
    launch->linkHandler = std::move(handler);
}

void copyToClipboard(std::string_view text) {
    if (launch->options.windowed) SDL_SetClipboardText(std::string{text}.c_str());
}

void keepScreenAwake() {
    if (launch->options.windowed) SDL_DisableScreenSaver();
}

std::string photograph(Rect region) {
    draw(1);
    return display::screenshot().png(region);
}

const std::filesystem::path& dataFolder() { return launch->options.dataFolder; }

}  // namespace application
}  // namespace ridgerun

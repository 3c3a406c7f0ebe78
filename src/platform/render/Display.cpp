#include "platform/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/PerLaunch.h"
#include "platform/render/Texture.h"
#include "platform/render/pipeline/Gl.h"

namespace ridgerun::display {
namespace {

constexpr int smoothSamples = 4;
constexpr int bytesPerPixel = 4;
constexpr int smallestWidth = 480;
constexpr int smallestHeight = 270;
/// A software rasteriser left to itself fills with one thread for each core. Past six, a frame in the window
/// comes no sooner, and each further thread costs processor time in handing out and waiting for work.
constexpr unsigned rasteriserThreads = 6;

struct Offscreen {
    int width = 1280;
    int height = 720;
};
PerLaunch<Offscreen> offscreen;

/// Lasts as long as the process, so that nothing uploaded ever outlives its context.
struct Device {
    SDL_Window* window = nullptr;
    bool shown = false;
    bool software = false;
    std::unique_ptr<gl::Target> canvas;  ///< Null while frames go straight to the window.
    std::unique_ptr<gl::Target> flat;    ///< The canvas with one sample to a pixel.
    bool uncleared = false;              ///< Since the frame began.
};
Device& device = *new Device;

[[noreturn]] void giveUp(std::string_view what) { throw Fault{"{} ({})", what, SDL_GetError()}; }

bool isSoftware(std::string_view renderer) {
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software"},
                               [&](const char* name) { return renderer.find(name) != renderer.npos; });
}

void openDevice(const std::string& title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_OPENGL | flags);
    if (!window || !SDL_GL_CreateContext(window)) giveUp("Cannot draw: OpenGL ES 3 is not available");
    device.window = window;
    device.software = isSoftware(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

/// Read by the software rasteriser alone, when it makes its context; the player's own choice stands.
void limitRasteriserThreads() {
    const unsigned threads = std::min(rasteriserThreads, std::max(std::thread::hardware_concurrency(), 1u));
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

void openOffscreenDevice() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) giveUp("Cannot draw without a display");
    openDevice("", 16, 16, SDL_WINDOW_HIDDEN);
}

void fit(std::unique_ptr<gl::Target>& target, int samples) {
    if (target && target->width == width() && target->height == height() && target->samples == samples)
        return;
    target = std::make_unique<gl::Target>(width(), height(), samples);
}

/// Multisampled only where a graphics card draws: a software rasteriser is too slow to do so in a window, and
/// a picture in memory is drawn as the window would be, so that it shows what a player sees.
void fitCanvas() {
    const bool smooth = !device.software;
    if (smooth || !device.shown) fit(device.canvas, smooth ? smoothSamples : 1);
}

const gl::Target& resolved() {
    fit(device.flat, 1);
    device.canvas->copyTo(device.flat.get());
    return *device.flat;
}

/// How long a new window waits for the window manager to say what frame it puts around it. One that frames
/// windows says so at once; where there is none, nothing ever does.
constexpr Uint64 frameWaitMilliseconds = 250;

/// Whether the window manager has told the frame around the window by now, or the platform cannot be asked.
bool knowsFrame() {
    int top = 0, left = 0, bottom = 0, right = 0;
    const bool answers = SDL_GetWindowBordersSize(device.window, &top, &left, &bottom, &right) == 0;
    return !answers || top != 0 || left != 0 || bottom != 0 || right != 0;
}

void awaitFrame() {
    const Uint64 deadline = SDL_GetTicks64() + frameWaitMilliseconds;
    while (!knowsFrame() && SDL_GetTicks64() < deadline) {
        SDL_PumpEvents();
        SDL_Delay(5);
    }
}

/// Centres the window in the part of its screen that panels leave free, at the largest size of the shape of
/// `width` x `height`, and no larger, that fits there with the frame that the window manager puts around it.
void fitInScreen(int width, int height) {
    SDL_Rect free{};
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(device.window), 0), &free) != 0) return;
    // Zero where there is no window manager.
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(device.window, &top, &left, &bottom, &right);
    const glm::ivec2 room{free.w - left - right, free.h - top - bottom};
    const float scale =
        std::min({1.f, static_cast<float>(room.x) / width, static_cast<float>(room.y) / height});
    const glm::ivec2 size{std::max(static_cast<int>(width * scale), smallestWidth),
                          std::max(static_cast<int>(height * scale), smallestHeight)};
    const glm::ivec2 corner = glm::max(glm::ivec2{free.x + left, free.y + top} + (room - size) / 2,
                                       glm::ivec2{free.x + left, free.y + top});
    SDL_SetWindowSize(device.window, size.x, size.y);
    SDL_SetWindowPosition(device.window, corner.x, corner.y);
}

}  // namespace

void openWindow(const std::string& title, int width, int height, bool fullScreen) {
#ifdef __LINUX__
    // Left to itself SDL falls back on drivers that show nothing. Wayland, tried without its runtime folder,
    // prints an error of its own. The player's SDL_VIDEODRIVER still wins over this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) giveUp("Cannot open a window: there is no display");

    limitRasteriserThreads();
    openDevice(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    device.shown = true;
    SDL_SetWindowMinimumSize(device.window, smallestWidth, smallestHeight);
    SDL_GL_SetSwapInterval(1);
    fitInScreen(width, height);
    SDL_ShowWindow(device.window);
    // Fitted again with its frame, so that it also fits when it leaves full screen.
    awaitFrame();
    fitInScreen(width, height);
    if (fullScreen) setFullScreen(true);
}

void setFullScreen(bool fullScreen) {
    if (SDL_SetWindowFullscreen(device.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log::warning("Cannot {} full screen: {}", fullScreen ? "go" : "leave", SDL_GetError());
}

bool isFullScreen() {
    return device.window && (SDL_GetWindowFlags(device.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void setWindowIcon(Image icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 8 * bytesPerPixel,
                                           icon.width * bytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(device.window, surface);
    SDL_FreeSurface(surface);
}

void useOffscreen(int width, int height) { *offscreen = {width, height}; }

Vec2 size() {
    int columns = offscreen->width;
    int rows = offscreen->height;
    if (device.shown) SDL_GL_GetDrawableSize(device.window, &columns, &rows);
    return Vec2(std::max(columns, 1), std::max(rows, 1));
}

int width() { return static_cast<int>(size().x); }
int height() { return static_cast<int>(size().y); }
float aspect() { return size().x / size().y; }

void beginFrame() {
    if (!device.window) openOffscreenDevice();
    fitCanvas();
    // Cleared when it is first drawn on: a software rasteriser that is given a clear and then a picture to
    // draw into a texture first fills the whole screen with the clear, and later reads it back.
    device.uncleared = true;
}

void bindScreen(bool clearsItAll) {
    if (device.canvas) {
        device.canvas->bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width(), height());
    }
    if (!std::exchange(device.uncleared, false) || clearsItAll) return;
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

std::chrono::nanoseconds refreshInterval() {
    SDL_DisplayMode mode{};
    const bool waits = device.shown && !device.software && SDL_GL_GetSwapInterval() != 0;
    if (!waits || SDL_GetWindowDisplayMode(device.window, &mode) != 0 || mode.refresh_rate <= 0) return {};
    return std::chrono::nanoseconds{std::chrono::seconds{1}} / mode.refresh_rate;
}

bool drawsInSoftware() { return device.software; }

void present() {
    if (!device.shown) return glFinish();
    // Two copies: the window's pixel format may differ from the canvas's, which resolving does not allow.
    if (device.canvas) resolved().copyTo(nullptr);
    SDL_GL_SwapWindow(device.window);
}

Screenshot screenshot() {
    if (device.canvas) resolved().bind();
    Screenshot shot{width(), height(), {}};
    const std::size_t rowSize = static_cast<std::size_t>(shot.width) * bytesPerPixel;
    std::string bottomFirst(rowSize * shot.height, '\0');
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    bindScreen();

    for (int row = shot.height - 1; row >= 0; --row) shot.rgba.append(bottomFirst, row * rowSize, rowSize);
    // Blending leaves all sorts of alpha behind, which a screen ignores and a picture viewer does not.
    for (std::size_t alpha = 3; alpha < shot.rgba.size(); alpha += bytesPerPixel) shot.rgba[alpha] = '\xff';
    return shot;
}

Color Screenshot::at(int x, int y) const {
    const std::size_t first = (static_cast<std::size_t>(height - 1 - y) * width + x) * bytesPerPixel;
    const auto channel = [&](int index) {
        return static_cast<unsigned char>(rgba.at(first + index)) / 255.f;
    };
    return {channel(0), channel(1), channel(2), 1};
}

std::string Screenshot::png(Rect region) const {
    const glm::ivec2 whole{width, height};
    const glm::ivec2 low = glm::clamp(glm::ivec2{region.corner()}, glm::ivec2{0}, whole);
    const glm::ivec2 high = glm::clamp(glm::ivec2{region.corner() + region.size()}, low, whole);
    const glm::ivec2 size = high - low;
    if (size.x == 0 || size.y == 0) return {};

    char* topLeft = const_cast<char*>(rgba.data()) + ((height - high.y) * width + low.x) * bytesPerPixel;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topLeft, size.x, size.y, 8 * bytesPerPixel, width * bytesPerPixel,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    constexpr std::size_t roomForHeaders = 1024;
    std::string bytes(2 * rgba.size() + roomForHeaders, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) giveUp("Cannot encode a picture");
    return bytes.substr(0, static_cast<std::size_t>(SDL_RWtell(stream.get())));
}

void Screenshot::savePng(const std::filesystem::path& file) const {
    std::ofstream out{file, std::ios::binary};
    out << png({0, 0, static_cast<float>(width), static_cast<float>(height)}) << std::flush;
    if (!out) throw Fault{"Cannot save {}", file.string()};
}

}  // namespace ridgerun::display

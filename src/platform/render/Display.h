#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/base/Math.h"

namespace ridgerun {
struct Image;
}

/// The one surface that the game draws on: a window, or a picture in memory.
/// No GL context exists until a window is opened or the first frame is begun.
namespace ridgerun::display {

/// Opens a resizable window of `width` x `height` where that fits, frame and all, in the part of the screen
/// that panels leave free; where it does not, the largest of its shape that does. With `fullScreen`, it
/// starts covering the desktop. Throws a one-line `Fault` where there is no display or no OpenGL ES 3.
void openWindow(const std::string& title, int width, int height, bool fullScreen = false);
void setWindowIcon(Image icon);
/// Covers the desktop at its own size, or gives the window back as it was.
void setFullScreen(bool fullScreen);
bool isFullScreen();

/// Draws into memory from now on, as a window on the same device would draw. This is the state at launch, at
/// 1280 x 720.
void useOffscreen(int width, int height);

/// In pixels. Screen positions everywhere are pixels from the bottom left corner.
Vec2 size();
int width();
int height();
float aspect();

/// Begins a frame on a screen that is cleared when it is first bound.
void beginFrame();

/// Makes the screen the drawing target, all of it, as it must be before anything is drawn on it. The first
/// to bind it in a frame clears it, unless that one says that it clears all of it itself.
void bindScreen(bool clearsItAll = false);

/// Shows the frame. With no window, waits until it is drawn.
void present();
/// How often a window's `present` waits for the screen to show the next picture: zero unless that is known.
/// A software rasteriser never waits.
std::chrono::nanoseconds refreshInterval();
/// Whether the processor draws, with no graphics card: known once the first frame has begun.
bool drawsInSoftware();

/// The frame drawn since `beginFrame`; take it before `present`.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::string rgba;  ///< Four bytes a pixel, top row first.

    /// From the bottom left, as on the screen.
    Color at(int x, int y) const;
    /// A PNG file of the part that lies in `region`; empty if none does.
    std::string png(Rect region) const;
    /// Throws a `Fault` when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;
};
Screenshot screenshot();

}  // namespace ridgerun::display

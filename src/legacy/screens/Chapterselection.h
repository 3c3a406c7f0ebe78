#pragma once

#include <array>
#include <bitset>
#include <string>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Lays the screen textures "icon1" to "icon16" out on a strip that can be flung sideways, with the badges
/// "lock2" to "lock16" on the chapters that are locked. It notes a tap on an icon, and opens nothing.
class Chapterselection final : public Behaviour {
public:
    static void describe(Schema<Chapterselection>& schema);

    /// Stops drawing those of the first twelve icons that are off the screen.
    void hideUnnecessary();

private:
    static constexpr std::size_t chapterCount = 16;

    void onStart() override;
    void onUpdate() override;

    static void readLocks();
    void layOut(std::size_t index);
    void moveStrip();
    void press(Vec2 pointer);

    static inline PerLaunch<std::bitset<chapterCount>> locks{~1ull};  ///< The first chapter is bit 0.

    Ref<Object> sliderpage;
    std::array<Ref<Object>, chapterCount> icons;
    bool mousedown = false;
    float inix = 0;      ///< The pointer's x in the last frame.
    float outspeed = 0;  ///< Screen widths a frame.
    std::string clickedon;
    bool directclick = false;  ///< The press began on an icon and has not become a drag.
};

}  // namespace ridgerun

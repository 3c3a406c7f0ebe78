#pragma once

#include <array>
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
    using Locks = std::array<bool, chapterCount>;

    void onStart() override;
    void onUpdate() override;

    static Locks lockedAfter(int openChapters);
    static void readLocks();
    void layOut(std::size_t index);
    void moveStrip();
    void press(Vec2 pointer);

    static inline PerLaunch<Locks> locks{lockedAfter(1)};

    Ref<Object> sliderpage;
    std::array<Ref<Object>, chapterCount> icons;
    bool mousedown = false;
    float inix = 0;  ///< The pointer's x in the last frame.
    float diff = 0;  ///< How far it has moved since.
    Vec3 sliderpos{};
    float outspeed = 0;  ///< Screen widths a frame.
    std::string clickedon;
    bool directclick = false;  ///< The press began on an icon and has not become a drag.
};

}  // namespace ridgerun

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace ridgerun {

class Object;

/// Where things are on the screen, whichever kind draws them: an interface element, a screen
/// texture, a GUI control or a 3D collider seen by a camera. Positions are pixels from the bottom
/// left.
namespace controls {

/// A place to put a finger, or the reason why there is none.
struct Location {
    Vec2 position{};
    std::string obstacle{};  ///< "hidden", "off screen", "covered by NAME"...; empty if none.

    bool reachable() const { return obstacle.empty(); }
};

struct Control {
    std::string name;
    Vec2 position{};
};

Location locate(Object& object);

/// Finds an object by its name or by the end of its path ("PausePage/Replay"), or else a GUI
/// control by its label or picture. Of several with one name, a reachable one is taken.
Location locate(std::string_view name);

/// Everything that a tap would reach now.
std::vector<Control> list();

/// What spoils the look of the screen now: each control that the screen's edge cuts off, and each two
/// controls that overlap, in words: "Next is cut off", "Createnew overlaps Next". The objects named in
/// `alsoChecked` take part as a whole, with all that they and the objects below them draw, models too.
/// Empty when everything stands whole and apart.
std::vector<std::string> crowding(std::span<const std::string> alsoChecked = {});

/// The text that an object shows; for one without a text of its own, the first text below it.
std::optional<std::string> textOf(Object& object);

}  // namespace controls
}  // namespace ridgerun

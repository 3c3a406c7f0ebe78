#pragma once

#include <optional>

#include "platform/base/Math.h"

namespace ridgerun {

/// Plays the mouse wheel as two fingers that spread or close about the pointer, over a few frames.
class Pinch {
public:
    /// Once a frame, with the notches that the wheel turned in it.
    void update(float notches);

private:
    std::optional<Vec2> centre;  ///< Set while the fingers are down.
    float gap = 0;
    float toGo = 0;
};

}  // namespace ridgerun

#pragma once

#include <string_view>
#include <vector>

#include "platform/resources/Value.h"

namespace ridgerun {

/// A value over time that eases in and out from key to key, and is level before the first and after the last.
/// Content lists the keys as "time value, time value", in rising time.
struct Curve {
    std::vector<Vec2> keys{{0, 0}, {1, 1}};

    float at(float time) const {
        for (std::size_t next = 0; next < keys.size(); ++next) {
            if (time >= keys[next].x) continue;
            if (next == 0) return keys[0].y;
            const Vec2 from = keys[next - 1];
            return glm::mix(from.y, keys[next].y, glm::smoothstep(from.x, keys[next].x, time));
        }
        return keys.empty() ? 0 : keys.back().y;
    }
};

inline void parse(std::string_view text, Curve& curve) { parse(text, curve.keys); }

}  // namespace ridgerun

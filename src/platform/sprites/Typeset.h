#pragma once

#include <string_view>
#include <vector>

#include "platform/sprites/Looks.h"

namespace ridgerun {

/// A text broken into lines and placed in a rectangle, y upwards.
struct Typeset {
    struct Letter {
        char32_t character = 0;
        Vec2 pen{};  ///< On the baseline.
    };

    /// A side of the rectangle that is zero neither wraps nor shrinks the text.
    Typeset(std::string_view text, const TextLook& look, Rect rect);

    const Font* font;
    float size;  ///< After shrinking.
    std::vector<Letter> letters;
    Rect bounds;  ///< Of the lines.
};

}  // namespace ridgerun

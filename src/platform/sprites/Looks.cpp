/*
 * Reads a spot from text, first as one of nine names and otherwise as two fractions.
 */
#include "platform/sprites/Looks.h"

#include <utility>

#include "platform/resources/Value.h"

namespace ridgerun {

void parse(std::string_view text, Spot& value) {
    static constexpr std::pair<std::string_view, Spot> named[] = {
        {"top-left", spot::topLeft},
        {"top", spot::top},
        {"top-right", spot::topRight},
        {"left", spot::left},
        {"centre", spot::centre},
        {"right", spot::right},
        {"bottom-left", spot::bottomLeft},
        {"bottom", spot::bottom},
        {"bottom-right", spot::bottomRight},
    };
    // Names must match exactly, capitals included; other text falls through to the numbers.
    for (const auto& [name, namedSpot] : named) {
        if (name == text) return void(value = namedSpot);
    }
    // Fractions are not clamped, so a spot may lie outside its rectangle.
    const auto fraction = parsed<Vec2>(text);
    value = {fraction.x, fraction.y};
}

}  // namespace ridgerun

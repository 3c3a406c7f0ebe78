/*
 * Turns key names from text into `Key` values: capital letters by arithmetic, the others through a
 * table.
 */
#include "platform/input/Key.h"

#include <utility>

#include "platform/base/Log.h"

namespace ridgerun {

std::optional<Key> keyNamed(std::string_view name) {
    // Relies on the letters coming first in `Key`, in order: "C" gives 'C' - 'A' = 2, which is
    // Key::C. A small letter matches nothing.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<Key>(name[0] - 'A');

    static constexpr std::pair<std::string_view, Key> named[] = {
        {"Up", Key::Up},
        {"Down", Key::Down},
        {"Left", Key::Left},
        {"Right", Key::Right},
        {"Space", Key::Space},
        {"Enter", Key::Enter},
        {"Backspace", Key::Backspace},
        {"RightShift", Key::RightShift},
        {"RightControl", Key::RightControl},
        {"Escape", Key::Escape},
    };
    for (const auto& [word, key] : named)
        if (word == name) return key;
    return std::nullopt;
}

void parse(std::string_view text, Key& key) {
    const auto found = keyNamed(text);
    // Thrown before the assignment, so `key` keeps its value.
    if (!found) throw Fault{"there is no key \"{}\"", text};
    key = *found;
}

}  // namespace ridgerun

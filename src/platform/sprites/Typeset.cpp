/*
 * Breaks a text into lines, finds the size at which they fit a rectangle, and places each visible
 * character on its baseline. `Ruler` measures in ems, so widths need no new measuring when the
 * size changes; only the room, divided by the size, does. The constructor breaks and shrinks in
 * turn until the lines fit, then aligns the block and each line within it.
 */
#include "platform/sprites/Typeset.h"

#include <algorithm>
#include <limits>

#include "platform/sprites/Font.h"
#include "platform/sprites/Utf8.h"

namespace ridgerun {
namespace {

// Infinity passes through the divisions and comparisons below like a very large room, so a missing
// limit needs no branches.
constexpr float unlimited = std::numeric_limits<float>::infinity();
constexpr float shrinkStep = 0.95f;
constexpr int mostShrinkSteps = 30;

/// Measures and breaks a text, in ems.
struct Ruler {
    const Font& font;
    float letterSpacing;

    // The last character has no successor and gets no letter spacing, so a line's width ends with
    // its last character.
    float advance(std::u32string_view line, std::size_t index) const {
        if (index + 1 == line.size()) return font.advance(line[index], 0);
        return font.advance(line[index], line[index + 1]) + letterSpacing;
    }

    float width(std::u32string_view line) const {
        float sum = 0;
        for (std::size_t i = 0; i < line.size(); ++i) sum += advance(line, i);
        return sum;
    }

    float widest(const std::vector<std::u32string_view>& lines) const {
        float most = 0;
        for (const auto line : lines) most = std::max(most, width(line));
        return most;
    }

    /// The length of the first line: it ends at a line break, or at the last blank that lets it fit.
    std::size_t firstLine(std::u32string_view text, float room) const {
        // A blank at index 0 does not count, as breaking there would give an empty line. A word
        // wider than the room is not split: the line runs on to the next blank.
        std::size_t lastBlank = 0;
        float used = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') return i;
            if (text[i] == ' ') lastBlank = i;
            used += advance(text, i);
            if (used > room && lastBlank > 0) return lastBlank;
        }
        return text.size();
    }

    std::vector<std::u32string_view> lines(std::u32string_view text, float room) const {
        std::vector<std::u32string_view> all;
        // The added 1 skips the blank or line break that ended the line. With advances of 0.5 and
        // a room of 2.6, "ab cd ef" gives "ab cd", then "ef". An empty text gives one empty line,
        // so the list is never empty.
        for (std::size_t start = 0; start <= text.size(); start += all.back().size() + 1) {
            all.push_back(text.substr(start, firstLine(text.substr(start), room)));
        }
        return all;
    }
};

std::u32string charactersOf(std::string_view text, bool capitals) {
    std::u32string characters = utf8::decode(text);
    for (char32_t& character : characters) {
        // Only the letters a to z are raised; accented ones stay as they are.
        if (capitals && character >= 'a' && character <= 'z') character -= 'a' - 'A';
        if (character < ' ' && character != '\n') character = ' ';
    }
    return characters;
}

}  // namespace

Typeset::Typeset(std::string_view text, const TextLook& look, Rect rect)
    : font(look.font ? look.font.get() : &Font::standard()), size(look.size) {
    // Leaves `letters` empty, and guards the division by the size that follows.
    if (size <= 0) return;
    const std::u32string characters = charactersOf(text, look.capitals);
    const Ruler ruler{*font, look.letterSpacing / look.size};
    const Vec2 room{rect.width > 0 ? rect.width : unlimited, rect.height > 0 ? rect.height : unlimited};

    std::vector<std::u32string_view> lines;
    Vec2 ems{};
    // A smaller size can fit more words on a line, so the lines are broken anew at each step.
    // Thirty steps bring the size down to about a fifth.
    for (int step = 0;; ++step, size *= shrinkStep) {
        lines = ruler.lines(characters, look.wrap ? room.x / size : unlimited);
        ems = {ruler.widest(lines), 1 + look.lineSpacing * static_cast<float>(lines.size() - 1)};
        const bool fits = ems.x * size <= room.x && ems.y * size <= room.y;
        if (fits || !look.shrink || !look.wrap || step == mostShrinkSteps) break;
    }
    // Lines that do not wrap shrink here in one go: 8 ems at size 20 in a room of 100 become size
    // 12.5. Wrapped text changes only if it still does not fit after the last step.
    if (look.shrink) size = std::min({size, room.x / ems.x, room.y / ems.y});

    const Vec2 corner = rect.corner() + (rect.size() - ems * size) * look.align.fraction();
    bounds = {corner.x, corner.y, ems.x * size, ems.y * size};

    // Capitals sit in the middle of their line, which is what looks centred on a button.
    float baseline = bounds.y + bounds.height - size * (1 + font->capitalHeight()) / 2;
    // With capitals 0.7 em high, the first baseline lies 0.85 em below the top, leaving 0.15 em
    // above and below them.
    for (const auto line : lines) {
        float x = bounds.x + (ems.x - ruler.width(line)) * size * look.align.x;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // Blanks move the pen on but yield no letter to draw.
            if (line[i] != ' ') letters.push_back({line[i], {x, baseline}});
            x += ruler.advance(line, i) * size;
        }
        baseline -= look.lineSpacing * size;
    }
}

}  // namespace ridgerun

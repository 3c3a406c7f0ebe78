/*
 * Converts values between their written form in content and their C++ types. Vectors, rectangles
 * and numeric colours go through `readVector`, where `readNumbers` overwrites a set of starting
 * values and the count is checked afterwards, so numbers left out keep what the caller put there.
 * Other colours go to `hexColor` or `paletteColor`. Text that doesn't fit ends in a `Fault` that
 * quotes it.
 */
#include "platform/resources/Value.h"

#include <algorithm>
#include <charconv>

#include "platform/resources/Markup.h"

namespace ridgerun {
namespace {

/// Reads up to four numbers over `values`, and gives their count.
std::size_t readNumbers(std::string_view text, Vec4& values) {
    const auto words = strings::words(text);
    // Checked before the loop, because a fifth number would index past the four components of
    // `values`.
    if (words.size() > 4) throw Fault{"\"{}\" has too many numbers", text};
    for (std::size_t i = 0; i < words.size(); ++i) parse(words[i], values[static_cast<int>(i)]);
    return words.size();
}

Vec4 readVector(std::string_view text, Vec4 values, std::size_t fewest, std::size_t most) {
    const std::size_t count = readNumbers(text, values);
    // A single number is spread before the limits are checked, so "2" passes even where four are
    // required. Empty text counts as zero numbers and throws below.
    if (count == 1) return Vec4{values.x};
    if (count < fewest || count > most) throw Fault{"\"{}\" is not {} numbers", text, most};
    return values;
}

Color hexColor(std::string_view text) {
    const std::string_view digits = text.substr(1);
    // Up to four digits mean one per channel: "#f80" has the levels 15, 8 and 0, which divided by
    // 15 give 1, 0.53 and 0, and alpha stays 1. Longer text takes two digits per channel, divided
    // by 255.
    const std::size_t width = digits.size() <= 4 ? 1 : 2;
    const std::size_t channels = digits.size() / width;
    if (digits.size() % width != 0 || channels < 3 || channels > 4)
        throw Fault{"\"{}\" is not a colour", text};
    Vec4 color{1};
    for (std::size_t i = 0; i < channels; ++i) {
        const char* first = digits.data() + i * width;
        unsigned level = 0;
        // Conversion stops at the first character that isn't a hex digit, so a pair such as "5g"
        // ends one short and is refused.
        if (std::from_chars(first, first + width, level, 16).ptr != first + width) {
            throw Fault{"\"{}\" is not a colour", text};
        }
        color[static_cast<int>(i)] = static_cast<float>(level) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color::of(color);
}

Color paletteColor(std::string_view name) {
    const auto palette = markup::load("palette.xml");
    for (const Element& entry : palette->children) {
        const Attribute* label = entry.attribute("name");
        if (label && label->value == name) return entry.get<Color>("value");
    }
    throw Fault{"the palette has no colour \"{}\"", name};
}

}  // namespace

void parse(std::string_view text, bool& value) {
    if (text != "true" && text != "false") throw Fault{"\"{}\" is neither true nor false", text};
    value = text == "true";
}

void parse(std::string_view text, int& value) {
    const auto number = strings::toInt(text);
    if (!number) throw Fault{"\"{}\" is not a whole number", text};
    value = *number;
}

void parse(std::string_view text, float& value) {
    const auto number = strings::toFloat(text);
    if (!number) throw Fault{"\"{}\" is not a number", text};
    value = *number;
}

void parse(std::string_view text, std::string& value) { value = text; }
void parse(std::string_view text, Vec2& value) { value = Vec2{readVector(text, {}, 2, 2)}; }
void parse(std::string_view text, Vec3& value) { value = Vec3{readVector(text, {value, 0}, 2, 3)}; }
void parse(std::string_view text, Vec4& value) { value = readVector(text, {}, 4, 4); }

Vec3 anglesFrom(std::string_view text) {
    // A single number has to be caught here, since as a `Vec3` it would turn all three axes: "90"
    // becomes (0, 0, 90), not (90, 90, 90).
    if (strings::words(text).size() != 1) return parsed<Vec3>(text);
    return {0, 0, parsed<float>(text)};
}

void parse(std::string_view text, Rect& value) {
    const Vec4 v = readVector(text, {}, 4, 4);
    value = {v.x, v.y, v.z, v.w};
}

void parse(std::string_view text, Color& value) {
    const auto words = strings::words(text);
    if (words.empty()) throw Fault{"a colour is missing"};
    // Three or more words must be numbers. With fewer, the first is a hex colour or a palette
    // name, and a second replaces the alpha that came with it, so "#ff000080 1" is opaque.
    if (words.size() > 2) {
        value = Color::of(readVector(text, Vec4{1}, 3, 4));
        return;
    }
    value = words[0].starts_with('#') ? hexColor(words[0]) : paletteColor(words[0]);
    if (words.size() == 2) parse(words[1], value.a);
}

std::string toText(bool value) { return value ? "true" : "false"; }
std::string toText(int value) { return std::to_string(value); }
// Adding zero turns -0 into 0.
std::string toText(float value) { return fmt::format("{}", value + 0.0f); }
std::string toText(const std::string& value) { return value; }
std::string toText(Vec2 value) { return toText(value.x) + ' ' + toText(value.y); }
std::string toText(Vec3 value) { return toText(Vec2{value}) + ' ' + toText(value.z); }
std::string toText(Vec4 value) { return toText(Vec3{value}) + ' ' + toText(value.w); }
std::string toText(Rect value) { return toText(Vec4{value.corner(), value.size()}); }
std::string toText(Color value) { return toText(value.rgba()); }

int indexAmong(std::string_view names, std::string_view text) {
    const auto all = strings::words(names);
    const auto found = std::find(all.begin(), all.end(), text);
    // A number is taken as the position itself. A name that isn't found yields the size of the
    // list, which the range check refuses: among "box ball", "ball" and "1" both give 1, while
    // "cone" gives 2 and throws.
    const int index = strings::toInt(text).value_or(static_cast<int>(found - all.begin()));
    if (index < 0 || index >= std::ssize(all)) throw Fault{"\"{}\" is not one of: {}", text, names};
    return index;
}

std::string nameAmong(std::string_view names, int index) {
    const auto all = strings::words(names);
    return index >= 0 && index < std::ssize(all) ? std::string{all[static_cast<std::size_t>(index)]}
                                                 : toText(index);
}

}  // namespace ridgerun

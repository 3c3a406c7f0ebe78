/*
 * Cuts text into pieces and reads numbers from it. The pieces are views into the caller's text,
 * which must outlive them; `lowerCase` alone makes a new string. `items`, `words` and the number
 * readers all leave blanks at the ends to `trim`.
 */
#include "platform/base/Strings.h"

#include <charconv>
#include <cmath>

namespace ridgerun::strings {
namespace {

constexpr std::string_view blanks = " \t\r\n";

template <class Number>
std::optional<Number> toNumber(std::string_view text) {
    text = trim(text);
    // `from_chars` takes no leading plus, so one is dropped; "+-5" keeps its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Turns away "12px", which leaves text over, and "inf" and "nan", which `from_chars` accepts
    // for floating types.
    if (error != std::errc{} || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> items(std::string_view text, char separator) {
    // `split` would give one piece here, not none.
    if (trim(text).empty()) return {};
    auto pieces = split(text, separator);
    for (auto& piece : pieces) piece = trim(piece);
    return pieces;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    // `text` starts with the word just found, so cutting off that length leaves the rest.
    for (text = trim(text); !text.empty(); text = trim(text.substr(found.back().size()))) {
        found.push_back(text.substr(0, text.find_first_of(blanks)));
    }
    return found;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

std::string lowerCase(std::string_view text) {
    std::string lower{text};
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::optional<int> toInt(std::string_view text) { return toNumber<int>(text); }
std::optional<float> toFloat(std::string_view text) { return toNumber<float>(text); }
std::optional<double> toDouble(std::string_view text) { return toNumber<double>(text); }

}  // namespace ridgerun::strings

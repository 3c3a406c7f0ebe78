/*
 * Splits UTF-8 into sequences, each a first byte with the continuation bytes behind it, and either
 * decodes them or edits a text by whole characters.
 */
#include "platform/sprites/Utf8.h"

#include <bit>

namespace ridgerun::utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;
constexpr char32_t lastCharacter = 0x10FFFF;

bool continues(char byte) { return (byte & 0xC0) == 0x80; }

/// Takes the first character's bytes off the text.
std::string_view takeSequence(std::string_view& text) {
    // At least one byte is taken, even a stray continuation byte, so the callers' loops end. The
    // text must not be empty.
    std::size_t length = 1;
    while (length < text.size() && continues(text[length])) ++length;
    const std::string_view sequence = text.substr(0, length);
    text.remove_prefix(length);
    return sequence;
}

char32_t valueOf(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    // The leading one bits give the sequence's length: none for ASCII, two to four for longer
    // ones, while a single one marks a continuation byte.
    const int marks = std::countl_one(lead);
    if (marks == 0) return lead;
    if (marks == 1 || marks > 4 || marks != std::ssize(sequence)) return replacement;

    // For E2 82 AC the lead keeps 2, then 2 × 64 + 2 = 130, and 130 × 64 + 44 = 8364, the euro
    // sign.
    char32_t value = lead & (0x7Fu >> marks);
    for (const char byte : sequence.substr(1)) value = value << 6 | (static_cast<char32_t>(byte) & 0x3F);
    return value <= lastCharacter ? value : replacement;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += valueOf(takeSequence(text));
    return characters;
}

std::string edit(std::string text, std::string_view typed, int maxLength) {
    // Keys apply in order: with "abc" and a limit of 3, typing d, '\b', e drops the d, removes the
    // c and gives "abe".
    while (!typed.empty()) {
        const std::string_view sequence = takeSequence(typed);
        if (sequence == "\b") {
            while (!text.empty() && continues(text.back())) text.pop_back();
            if (!text.empty()) text.pop_back();
        } else if (std::ssize(decode(text)) < maxLength) {
            text += sequence;
        }
    }
    return text;
}

}  // namespace ridgerun::utf8

/*
 * Turns an int array into one Base64 string for the settings store, and back. Writing puts a tag
 * byte before the elements; reading decodes, then checks length and tag before it builds any
 * element. A value that fails a check is logged and gives the same empty array as a stored empty
 * one.
 */
#include "platform/settings/IntArraySetting.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/Log.h"
#include "platform/settings/SettingsStore.h"

namespace ridgerun {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t intArrayTag = 1;
constexpr std::size_t bytesPerElement = 4;
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string toBase64(const Bytes& bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int held = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        // Bits already written stay above the low `held` ones; the mask drops them.
        for (held += 8; held >= 6; held -= 6) text += alphabet[bits >> (held - 6) & 63];
    }
    // Zeros fill the last letter: the lone tag byte of an empty array leaves 01, which becomes
    // 010000, so the text is "AQ==".
    if (held > 0) text += alphabet[bits << (6 - held) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

/// No bytes for a text that is not Base64.
Bytes fromBase64(std::string_view text) {
    Bytes bytes;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char letter : text.substr(0, text.find('='))) {
        bits = bits << 6 | (alphabet.find(letter) & 63);
        held += 6;
        if (held < 8) continue;
        held -= 8;
        bytes.push_back(static_cast<std::uint8_t>(bits >> held));
    }
    // A letter outside the alphabet decodes as 63, like '/', so encoding again gives a different
    // text; wrong padding shows the same way.
    return toBase64(bytes) == text ? bytes : Bytes{};
}

}  // namespace

void IntArraySetting::set(std::string_view key, std::span<const int> values) {
    Bytes bytes{intArrayTag};
    for (const int value : values) {
        for (std::size_t i = 0; i < bytesPerElement; ++i)
            bytes.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    }
    SettingsStore::setString(key, toBase64(bytes));
}

std::vector<int> IntArraySetting::get(std::string_view key, int fallback, int size) {
    if (!SettingsStore::has(key))
        return std::vector<int>(static_cast<std::size_t>(std::max(size, 0)), fallback);

    const Bytes bytes = fromBase64(SettingsStore::getString(key));
    // The tag leaves a remainder of 1: two elements take 9 bytes. No bytes leave 0, so `front`
    // below has a byte to read.
    if (bytes.size() % bytesPerElement != 1) {
        log::error("Corrupt preference file for {}", key);
        return {};
    }
    if (bytes.front() != intArrayTag) {
        log::error("{} is not a Int32 array", key);
        return {};
    }

    std::vector<int> values(bytes.size() / bytesPerElement);
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        // After the tag, bytes 2, 1, 0, 0 give 2 + 256 = 258.
        values[i / bytesPerElement] |= bytes[i + 1] << 8 * (i % bytesPerElement);
    }
    return values;
}

}  // namespace ridgerun

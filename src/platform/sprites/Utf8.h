#pragma once

#include <string>
#include <string_view>

namespace ridgerun::utf8 {

/// A malformed sequence becomes U+FFFD, so the text may come from outside.
std::u32string decode(std::string_view text);

/// `text` after the player has typed `typed`: '\b' takes back a character, and what would make it longer
/// than `maxLength` characters is dropped.
std::string edit(std::string text, std::string_view typed, int maxLength);

}  // namespace ridgerun::utf8

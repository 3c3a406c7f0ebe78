#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace ridgerun {

/// An int array kept as one string setting: Base64 of a type byte and four little-endian bytes an element.
class IntArraySetting {
public:
    static void set(std::string_view key, std::span<const int> values);

    /// An absent key gives `size` times `fallback`; otherwise the stored length holds.
    /// A damaged value is reported and gives an empty array, so check before you index.
    static std::vector<int> get(std::string_view key, int fallback, int size);
};

}  // namespace ridgerun

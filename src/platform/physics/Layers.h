#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ridgerun {

/// A set of object layers. Content lists their numbers ("8 22") or says "all".
struct Layers {
    std::uint32_t bits = 0;

    static constexpr Layers all() { return {~0u}; }
    static constexpr Layers only(int layer) { return {1u << (layer & 31)}; }

    constexpr bool has(int layer) const { return (bits & only(layer).bits) != 0; }
    constexpr Layers operator|(Layers other) const { return {bits | other.bits}; }
    constexpr Layers operator~() const { return {~bits}; }
};

/// Whether two things, each on its layer and ignoring some, let each other meet.
constexpr bool letMeet(int layer, Layers ignores, int otherLayer, Layers otherIgnores) {
    return !ignores.has(otherLayer) && !otherIgnores.has(layer);
}

void parse(std::string_view text, Layers& layers);
std::string toText(Layers layers);

}  // namespace ridgerun

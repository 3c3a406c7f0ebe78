#pragma once

#include <cstdlib>
#include <string_view>

namespace ridgerun {

/// How much of something to do: ROUND=long in the environment asks for the full amount.
template <class T>
T forThisRound(T brief, T full) {
    const char* round = std::getenv("ROUND");
    return round && std::string_view{round} == "long" ? full : brief;
}

}  // namespace ridgerun

/*
 * Holds the shared generator, which each launch's end resets, and joins two entropy draws into a
 * 64-bit seed.
 */
#include "platform/base/Random.h"

#include <random>

#include "platform/base/PerLaunch.h"

namespace ridgerun {
namespace {
PerLaunch<Random> source{Random{}};
}

Random& Random::shared() { return source; }

Random Random::unforeseen() {
    std::random_device entropy;
    return Random{std::uint64_t{entropy()} << 32 | entropy()};
}

}  // namespace ridgerun

#include "platform/base/Random.h"

#include "platform/base/PerLaunch.h"

namespace ridgerun {
namespace {
PerLaunch<Random> source{Random{}};
}

Random& Random::shared() { return source; }

}  // namespace ridgerun

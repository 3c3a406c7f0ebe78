#include "gameplay/scenery/BackdropShift.h"

#include "gameplay/run/LevelsManager.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<BackdropShift> registration{"BackdropShift"};

constexpr int stretches = 15;
constexpr float stretchLength = 50;
/// Shares no factor with `stretches`: every level gets its own, far from that of the level before.
constexpr int stride = 4;

}  // namespace

void BackdropShift::onCreate() {
    const int stretch = std::max(*LevelsManager::levelToLoad, 0) % stretches * stride % stretches;
    object().moveBy(-xAxis * stretchLength * static_cast<float>(stretch));
}

}  // namespace ridgerun

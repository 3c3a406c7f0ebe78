#pragma once

#include <string_view>

namespace ridgerun {

/// After the first three, each family comes as in, out, in-out.
enum class Ease {
    // clang-format off
    linear, spring, easeOutElasticQuorvel,
    easeInQuad, easeOutQuad, easeInOutQuad,
    easeInCubic, easeOutCubic, easeInOutCubic,
    easeInQuart, easeOutQuart, easeInOutQuart,
    easeInSine, easeOutSine, easeInOutSine,
    easeInExpo, easeOutExpo, easeInOutExpo,
    easeInCirc, easeOutCirc, easeInOutCirc,
    easeInBack, easeOutBack, easeInOutBack,
    easeInBounce, easeOutBounce, easeInOutBounce,
    easeInElastic, easeOutElastic, easeInOutElastic,
    // clang-format on
};

constexpr std::string_view namesOf(Ease) {
    return "linear spring easeOutElasticQuorvel easeInQuad easeOutQuad easeInOutQuad easeInCubic easeOutCubic "
           "easeInOutCubic easeInQuart easeOutQuart easeInOutQuart easeInSine easeOutSine easeInOutSine "
           "easeInExpo easeOutExpo easeInOutExpo easeInCirc easeOutCirc easeInOutCirc easeInBack easeOutBack "
           "easeInOutBack easeInBounce easeOutBounce easeInOutBounce easeInElastic easeOutElastic easeInOutElastic";
}

/// How much of the way is done at `time`; both run from 0 to 1, but some curves overshoot on the way.
float eased(Ease ease, float time);

}  // namespace ridgerun

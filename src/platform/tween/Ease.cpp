/*
 * Turns a share of the time into a share of the way. `eased` settles the two ends and the three
 * single curves first. The others come from a table of "in" curves, found by their place in
 * `Ease`, which are turned round for "out" and halved and joined for "in-out".
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace ridgerun {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float spring(float t) {
    const float wobble = std::sin(t * pi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
    return (t + wobble) * (1 + 1.2f * (1 - t));
}

/// The larger `damping` is, the sooner the wobble dies.
float elasticOut(float t, float damping) {
    constexpr float period = 0.3f;
    // Starts at 0, where the sine is -1. A little wobble is left at the end, which `eased` cuts
    // off by returning 1 itself.
    return 1 + std::pow(damping, -10 * t) * std::sin((t - period / 4) * 2 * pi / period);
}

float bounceOut(float t) {
    struct Hop {
        float end, middle, lowest;
    };
    // Parabolas that meet at height 1: the second gives 0.75 + 0.5 * 0.5 both at x = 1 and at x =
    // 2.
    constexpr Hop hops[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    const float x = t * 2.75f;
    for (const Hop& hop : hops) {
        if (x < hop.end) return hop.lowest + (x - hop.middle) * (x - hop.middle);
    }
    return 1;
}

/// The "in" curve of each family, in the order of `Ease`; the other two are made from it.
constexpr float (*families[])(float) = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - bounceOut(1 - t); },
    [](float t) { return 1 - elasticOut(1 - t, 2); },
};

}  // namespace

float eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::linear) return time;
    if (ease == Ease::spring) return spring(time);
    if (ease == Ease::easeOutElasticQuorvel) return elasticOut(time, 1.3f);

    // `easeOutCubic` has index 4: family 1, and remainder 1 for "out".
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::easeInQuad);
    const auto in = families[index / 3];
    switch (index % 3) {
    case 0: return in(time);
    case 1: return 1 - in(1 - time);
    // Quad at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
    default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

}  // namespace ridgerun

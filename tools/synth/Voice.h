#pragma once

#include <random>

#include "Recipe.h"
#include "Signal.h"

namespace ridgerun::synth {

/// Seeded alike in every run, so a recipe always gives the same file.
using Random = std::minstd_rand;

/// A value from -1 to 1.
inline double jitter(Random& random) { return 2.0 * static_cast<double>(random()) / Random::max() - 1; }

/// The value of `curve` at `progress`, from 0 to 1.
double valueAt(const Curve& curve, double progress);

/// One note of one voice from attack to the end of its release, its pitch multiplied by `tuning`.
Samples renderVoice(const Voice& voice, const Note& note, double tuning, Random& random);

}  // namespace ridgerun::synth

#pragma once

#include "Recipe.h"
#include "Signal.h"

namespace ridgerun::synth {

/// The finished sound, scaled to the recipe's peak. In a loop, whatever rings past the end (notes,
/// echo, reverb) comes round to the start, so there is no seam.
Stereo mix(const Recipe& recipe);

}  // namespace ridgerun::synth

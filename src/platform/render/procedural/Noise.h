#pragma once

#include "platform/base/Math.h"

/// Irregularity that is the same in every run, for shapes and pictures. All values lie between -1 and 1.
namespace ridgerun::noise {

/// Unrelated values for different indices.
float pick(int index, int seed);
/// Changes smoothly, with about one bump to a unit. Along an axis that has a `period`, it repeats.
float smooth(Vec3 point, int seed, glm::ivec3 period = {});
/// `octaves` layers of smooth noise, each half the size and strength of the one before.
float layered(Vec3 point, int seed, int octaves, glm::ivec3 period = {});

}  // namespace ridgerun::noise

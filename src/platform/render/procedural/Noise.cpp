/*
 * Hashes the seed and a grid point to a fixed value, so nothing is stored between calls. `smooth`
 * blends the values at the eight corners of the cell round a point, and `layered` adds up ever
 * finer calls of `smooth`.
 */
#include "platform/render/procedural/Noise.h"

#include <cstdint>

namespace ridgerun::noise {
namespace {

std::uint32_t scramble(std::uint32_t state, int value) {
    state = (state ^ static_cast<std::uint32_t>(value)) * 0x9e3779b1u + 0x7f4a7c15u;
    state = (state ^ (state >> 15)) * 0x85ebca6bu;
    return state ^ (state >> 13);
}

float atGridPoint(glm::ivec3 point, int seed, glm::ivec3 period) {
    for (int axis = 0; axis < 3; ++axis) {
        // A remainder keeps its sign in C++, hence the second one: -1 with a period of 4 becomes
        // 3. A period of 0 leaves the axis alone.
        if (period[axis] > 0) point[axis] = (point[axis] % period[axis] + period[axis]) % period[axis];
    }
    const std::uint32_t bits = scramble(scramble(scramble(scramble(0, seed), point.x), point.y), point.z);
    // The top 24 bits fit a float exactly. Divided by 2 to the 23rd they run from 0 to just under
    // 2.
    return static_cast<float>(bits >> 8) / static_cast<float>(1 << 23) - 1;
}

}  // namespace

float pick(int index, int seed) { return atGridPoint({index, 0, 0}, seed, {}); }

float smooth(Vec3 point, int seed, glm::ivec3 period) {
    const Vec3 cell = glm::floor(point);
    const Vec3 along = glm::smoothstep(Vec3{0}, Vec3{1}, point - cell);
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 step{corner & 1, (corner >> 1) & 1, corner >> 2};
        const Vec3 share = glm::mix(1.0f - along, along, Vec3{step});
        const float weight = share.x * share.y * share.z;
        if (weight > 0) sum += weight * atGridPoint(glm::ivec3{cell} + step, seed, period);
    }
    return sum;
}

float layered(Vec3 point, int seed, int octaves, glm::ivec3 period) {
    float sum = 0;
    float strengths = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int frequency = 1 << octave;
        const float strength = 1.0f / static_cast<float>(frequency);
        // The period grows with the frequency, so the layers repeat together: a period of 4
        // becomes 16 grid steps in the third layer.
        sum += strength * smooth(point / strength, seed + octave, period * frequency);
        strengths += strength;
    }
    return strengths > 0 ? sum / strengths : 0;
}

}  // namespace ridgerun::noise

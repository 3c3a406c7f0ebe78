#pragma once

#include <cstdint>

namespace ridgerun {

/// A small generator that gives the same numbers on every machine. Whatever only decorates (sparks,
/// rocks) keeps one of its own, so that drawing never changes the game's luck.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}

    /// The launch's source of chance. It starts from the same seed in every launch unless it is given one.
    static Random& shared();
    /// Seeded from the system's entropy, so that no two devices draw the same numbers.
    static Random unforeseen();

    std::uint64_t next() {
        std::uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    /// From `first` towards `end`, which is never drawn and may lie on either side.
    int integer(int first, int end) {
        const std::int64_t span = std::int64_t{end} - first;
        return span == 0 ? first : static_cast<int>(first + static_cast<std::int64_t>(fraction() * span));
    }

    float real(float low = 0, float high = 1) { return low + static_cast<float>(fraction()) * (high - low); }

private:
    double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }

    std::uint64_t state;
};

}  // namespace ridgerun

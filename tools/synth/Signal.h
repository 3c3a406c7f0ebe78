#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace ridgerun::synth {

constexpr int sampleRate = 44100;

using Samples = std::vector<float>;

struct Stereo {
    explicit Stereo(std::size_t size) : left(size), right(size) {}

    Samples left;
    Samples right;
};

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

/// Soft clipping that leaves a full-scale sample at full scale; an `amount` of 0 changes nothing.
inline double saturate(double sample, double amount) {
    return amount > 0 ? std::tanh(sample * amount) / std::tanh(amount) : sample;
}

/// A two-pole state-variable filter that stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    void tune(double hz, double resonance) {
        slope = std::tan(std::numbers::pi * std::min(hz / sampleRate, 0.45));
        damping = 1 / resonance;
        scale = 1 / (1 + slope * (slope + damping));
    }

    Output next(double input) {
        const double high = (input - (slope + damping) * bandState - lowState) * scale;
        const double band = slope * high + bandState;
        const double low = slope * band + lowState;
        bandState = band + slope * high;
        lowState = low + slope * band;
        return {low, band * damping, high};
    }

private:
    double slope = 0;
    double damping = 0;
    double scale = 0;
    double bandState = 0;
    double lowState = 0;
};

/// A queue of fixed length: what is pushed comes back as `oldest` that many samples later.
class DelayLine {
public:
    explicit DelayLine(std::size_t length) : samples(std::max<std::size_t>(length, 1)) {}

    double oldest() const { return samples[position]; }

    void push(double sample) {
        samples[position] = sample;
        if (++position == samples.size()) position = 0;
    }

private:
    std::vector<double> samples;
    std::size_t position = 0;
};

}  // namespace ridgerun::synth

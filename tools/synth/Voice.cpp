/*
 * Renders a single note of a single voice into mono samples. The oscillators are summed, run
 * through the highpass, bandpass and lowpass in that order, scaled by the envelope and finally
 * saturated. Pitch, modulation depth and filter frequencies are worked out once per control step
 * and held for its samples, while the envelope is interpolated between steps. The random generator
 * is the caller's and is advanced here, so a change in how many values are drawn also changes
 * whatever is drawn from it afterwards.
 */
#include "Voice.h"

#include <array>

namespace ridgerun::synth {
namespace {

constexpr double turn = 2 * std::numbers::pi;
// About 0.36 ms at 44100 samples a second.
constexpr std::size_t samplesPerControlStep = 16;

double fraction(double value) { return value - std::floor(value); }

/// Rounds off the jump of a saw or square wave, which would otherwise alias.
double smoothJump(double phase, double step) {
    // The correction reaches one sample to either side of the jump, and both sides meet in the
    // middle: at phase 0 it is -1, which lifts the saw from -1 to 0.
    if (phase < step) return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return std::pow(1 + (phase - 1) / step, 2);
    return 0;
}

double saw(double phase, double step) { return 2 * phase - 1 - smoothJump(phase, step); }

// Holds references to the voice and the random generator, so both must outlive it. The phase runs
// from 0 to 1 over a period.
class Oscillator {
public:
    // Detuned oscillators start at random phases, so that they do not all set out in line; a
    // single one starts at 0. The fraction brings a negative jitter into the range 0 to 1.
    Oscillator(const Voice& voice, double tuning, Random& random)
        : voice(voice),
          tuning(tuning),
          random(random),
          phase(voice.detune > 0 ? fraction(jitter(random)) : 0) {}

    double next(double hz, double fmDepth) {
        const double step = hz * tuning / sampleRate;
        phase = fraction(phase + step);
        switch (voice.wave) {
        case Wave::sine: return std::sin(turn * phase + modulation(step, fmDepth));
        // The quarter turn makes it start at 0 and rise, as the sine does: phase 0.25 gives 1 and
        // phase 0.75 gives -1.
        case Wave::triangle: return 1 - 4 * std::abs(fraction(phase + 0.25) - 0.5);
        case Wave::saw: return saw(phase, step);
        // The ramps of two saws half a period apart cancel and leave a constant: -0.5 - 0.5 = -1
        // at phase 0.25, and 1 at phase 0.75.
        case Wave::square: return saw(phase, step) - saw(fraction(phase + 0.5), step);
        case Wave::noise: return jitter(random);
        case Wave::string: return pluck(1 / step);
        }
        return 0;
    }

private:
    double modulation(double step, double depth) {
        // Advances even at depth 0, so the modulator keeps its place when the depth is not set.
        modulatorPhase = fraction(modulatorPhase + step * voice.fmRatio);
        return depth > 0 ? depth * std::sin(turn * modulatorPhase) : 0;
    }

    /// A burst of noise that goes round a delay of one period and grows duller on every pass.
    double pluck(double period) {
        // Where the sample one period back lies, usually between two stored ones. Until it reaches
        // 1 the burst is still being filled in; from then on half a sample less is still a valid
        // index.
        const double behind = static_cast<double>(past.size()) - period;
        if (behind < 1) {
            const double previous = past.empty() ? 0 : past.back();
            // Noise over a saw, softened by moving just 0.4 of the way from the previous sample to
            // the new value.
            return past.emplace_back(std::lerp(previous, saw(phase, 1 / period) + jitter(random), 0.4));
        }
        // Reads between samples, so that the period need not be a whole number and the pitch stays
        // true.
        const auto at = [this](double index) {
            const auto whole = static_cast<std::size_t>(index);
            return std::lerp(past[whole], past[whole + 1], fraction(index));
        };
        // The mean of two points one sample apart weakens high frequencies most, and being centred
        // on the period it leaves the pitch alone.
        return past.emplace_back((at(behind - 0.5) + at(behind + 0.5)) / 2);
    }

    const Voice& voice;
    double tuning;
    Random& random;
    double phase;
    double modulatorPhase = 0;
    std::vector<double> past;
};

/// One of the voice's filters, following its curve; with no curve it lets everything through.
struct MovingFilter {
    const Curve& curve;
    double Filter::Output::*output;
    Filter filter{};

    double next(double sample) { return curve.empty() ? sample : filter.next(sample).*output; }
};

/// Attack and release are quarter sine waves, so overlapping noises cross-fade at even power.
double envelopeAt(const Voice& voice, double time, double heldFor) {
    const double rise = std::sin(turn / 4 * std::min(time / voice.attack, 1.0));
    const double fall = std::cos(turn / 4 * std::clamp((time - heldFor) / voice.release, 0.0, 1.0));
    // The share of the way down to sustain that is still left, counted from the end of the attack.
    // With decay 0.5 and sustain 0.2, half a second later it is 0.001 and the level 0.2008.
    const double left =
        voice.decay > 0 ? std::pow(0.001, std::max(time - voice.attack, 0.0) / voice.decay) : 1;
    return rise * fall * std::lerp(voice.sustain, 1.0, left);
}

double pitchAt(const Voice& voice, const Note& note, double time, double progress) {
    // Vibrato grows to full depth over the first quarter second: a depth of 0.5 semitones is 0.2
    // after 0.1 seconds.
    constexpr double vibratoOnset = 0.25;
    const double base =
        voice.hz.empty() ? note.hz * valueAt(voice.ratio, progress) : valueAt(voice.hz, progress);
    const double depth = voice.vibratoDepth * std::min(time / vibratoOnset, 1.0);
    return base * std::exp2(depth * std::sin(turn * voice.vibratoRate * time) / 12);
}

double heldSeconds(const Voice& voice, const Note& note) {
    if (voice.length > 0) return voice.length;
    return note.length > 0 ? note.length : voice.attack + voice.decay;
}

std::vector<Oscillator> oscillatorsOf(const Voice& voice, double tuning, Random& random) {
    std::vector<Oscillator> oscillators{{voice, tuning, random}};
    if (voice.detune == 0) return oscillators;
    // Uneven on purpose of the sum: at 10 cents the outer two lie 10 below and 9 above, so around
    // 440 Hz they beat against the middle one at about 2.5 and 2.3 Hz rather than in step.
    for (const double cents : {-voice.detune, voice.detune * 0.9}) {
        oscillators.emplace_back(voice, tuning * std::exp2(cents / 1200), random);
    }
    return oscillators;
}

}  // namespace

double valueAt(const Curve& curve, double progress) {
    if (curve.empty()) return 0;
    // For the curve 100, 400 at progress 0.5 the place is 0.5 and the result 100 * 4^0.5 = 200.
    // Progress beyond 1 holds the last value.
    const double place = std::min(progress, 1.0) * static_cast<double>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // The last point has no successor to move towards.
    if (index + 1 == curve.size()) return curve.back();
    return curve[index] * std::pow(curve[index + 1] / curve[index], fraction(place));
}

Samples renderVoice(const Voice& voice, const Note& note, double tuning, Random& random) {
    const double heldFor = heldSeconds(voice, note);
    // Unless set, the curves stretch over the release as well.
    const double glide = voice.glide > 0 ? voice.glide : heldFor + voice.release;
    std::vector<Oscillator> oscillators = oscillatorsOf(voice, tuning, random);
    std::array filters{MovingFilter{voice.highpass, &Filter::Output::high},
                       MovingFilter{voice.bandpass, &Filter::Output::band},
                       MovingFilter{voice.lowpass, &Filter::Output::low}};

    Samples samples(samplesIn(heldFor + voice.release));
    for (std::size_t first = 0; first < samples.size(); first += samplesPerControlStep) {
        const double time = static_cast<double>(first) / sampleRate;
        const double hz = pitchAt(voice, note, time, time / glide);
        const double fmDepth = valueAt(voice.fmDepth, time / glide);
        const double levelNow = envelopeAt(voice, time, heldFor);
        // The level at the start of the next step, so the envelope runs on without jumps from step
        // to step.
        const double levelNext =
            envelopeAt(voice, time + double{samplesPerControlStep} / sampleRate, heldFor);
        for (MovingFilter& each : filters) {
            // Filters move with the tuning just as the pitch does. Only the coefficients change;
            // the filter's state carries on.
            each.filter.tune(tuning * valueAt(each.curve, time / glide), voice.resonance);
        }

        for (std::size_t i = 0; i < samplesPerControlStep && first + i < samples.size(); ++i) {
            double sample = 0;
            for (Oscillator& oscillator : oscillators) sample += oscillator.next(hz, fmDepth);
            for (MovingFilter& each : filters) sample = each.next(sample);
            const double level =
                std::lerp(levelNow, levelNext, static_cast<double>(i) / samplesPerControlStep);
            // Saturation follows the envelope, so loud parts are driven harder than the tail.
            samples[first + i] = static_cast<float>(saturate(sample * level, voice.drive));
        }
    }
    return samples;
}

}  // namespace ridgerun::synth

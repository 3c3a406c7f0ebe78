/*
 * Renders a recipe to stereo. mix() plays each track into a buffer of its own, scales it by its
 * measured loudness and sums it, with a mono share for the reverb; master() then filters, fades
 * and sets the peak. In a looping recipe the end flows into the start: add() wraps notes that run
 * past the end, and process() fills an effect's memory from the end before it begins.
 */
#include "Mixer.h"

#include "Voice.h"

namespace ridgerun::synth {
namespace {

constexpr double flat = 0.707;  ///< The resonance at which a filter has no bump.

double fromDecibels(double decibels) { return std::pow(10, decibels / 20); }

/// Passes `samples` through an effect with a memory. In a loop the effect first hears the end.
template <typename Effect>
void process(Samples& samples, bool loop, Effect effect) {
    constexpr double longestTail = 3;
    // The last 3 s, or the whole of a shorter loop, go through the effect with their output
    // dropped. They are still unprocessed here, since the samples change in the second pass.
    const std::size_t warmUp = loop ? std::min(samples.size(), samplesIn(longestTail)) : 0;
    for (std::size_t i = samples.size() - warmUp; i < samples.size(); ++i) effect(samples[i]);
    for (float& sample : samples) sample = static_cast<float>(effect(sample));
}

auto filtered(double hz, double Filter::Output::*output) {
    Filter filter;
    filter.tune(hz, flat);
    // The filter's state lives in the returned function, so each channel needs one of its own.
    return [filter, output](double sample) mutable { return filter.next(sample).*output; };
}

auto echoed(double seconds, double strength) {
    constexpr double brightness = 0.35;
    return [line = DelayLine(samplesIn(seconds)), strength, dulled = 0.0](double sample) mutable {
        // The line is fed with the output, earlier echoes included, so each repeat is smoothed
        // again and comes back duller as well as weaker. With a strength of 0.5 low tones return
        // at a half, a quarter and so on; at 1 or more they would not die away.
        dulled = std::lerp(dulled, line.oldest(), brightness);
        const double output = sample + strength * dulled;
        line.push(output);
        return output;
    };
}

/// Parallel damped delays for the walls of a hall, then all-pass stages to blur their echoes.
class Reverb {
public:
    /// `skew` lengthens every delay, so that left and right differ.
    explicit Reverb(std::size_t skew) {
        for (const std::size_t length : {1153, 1289, 1399, 1523, 1669, 1811})
            walls.push_back({DelayLine(length + skew)});
        for (const std::size_t length : {547, 379, 211}) blurs.emplace_back(length + skew);
    }

    // Returns the reflections alone, without the sample itself, so the caller adds them to the dry
    // sound.
    double operator()(double sample) {
        constexpr double reflection = 0.82;
        constexpr double brightness = 0.55;
        double output = 0;
        for (Wall& wall : walls) {
            wall.dulled = std::lerp(wall.dulled, wall.line.oldest(), brightness);
            // The reflection has to stay below 1, or the hall would ring on without end.
            wall.line.push(sample + reflection * wall.dulled);
            output += wall.dulled / 4;
        }
        for (DelayLine& blur : blurs) {
            // An all-pass stage: an impulse of 1 comes out as -0.5 at once, 0.75 after one delay
            // and 0.375 after two. That spreads it in time but leaves the strength of each tone
            // alone.
            const double delayed = blur.oldest();
            const double fed = output + delayed / 2;
            blur.push(fed);
            output = delayed - fed / 2;
        }
        return output;
    }

private:
    struct Wall {
        DelayLine line;
        double dulled = 0;
    };

    std::vector<Wall> walls;
    std::vector<DelayLine> blurs;
};

void add(Samples& into, const Samples& samples, double gain, std::size_t start = 0, bool loop = false) {
    std::size_t position = loop ? start % into.size() : start;
    for (const float sample : samples) {
        // In a loop of 100 samples, 20 samples from position 90 fill 90 to 99 and then 0 to 9.
        // Without a loop the last 10 are cut off.
        if (loop && position == into.size()) position = 0;
        if (position >= into.size()) return;
        into[position++] += sample * static_cast<float>(gain);
    }
}

void playVoice(Stereo& into, const Voice& voice, const Note& note, double pan, bool loop, Random& random) {
    // Maps -1 to 1 onto a quarter turn. The squares of the cosine and sine add up to 1, so the
    // power stays the same at every pan; in the middle both are about 0.707.
    const double angle = (std::clamp(pan + voice.pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    for (int repeat = 0; repeat < voice.times; ++repeat) {
        const double late = voice.scatter * std::abs(jitter(random));
        const double tuning = std::exp2(voice.scatter * jitter(random));
        // Five repeats read the gain curve at 0, 0.25 and so on to 1. The inner `max` lets a
        // single one read it at 0 instead of dividing by zero.
        const double gain = note.strength * (1 - voice.scatter * std::abs(jitter(random))) *
                            valueAt(voice.gain, repeat / std::max(voice.times - 1.0, 1.0));
        const std::size_t start = samplesIn(note.start + voice.at + (repeat + late) * voice.every);
        const Samples samples = renderVoice(voice, note, tuning, random);
        add(into.left, samples, gain * std::cos(angle), start, loop);
        add(into.right, samples, gain * std::sin(angle), start, loop);
    }
}

double peakOf(const Stereo& sound) {
    // The floor keeps normalise() from dividing by zero, so silence stays silence.
    float peak = 1e-9f;
    for (const Samples* channel : {&sound.left, &sound.right}) {
        for (const float sample : *channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// The root mean square of the loudest half second.
double loudnessOf(const Stereo& sound) {
    const std::size_t window = samplesIn(0.5);
    const auto power = [&](std::size_t i) {
        return std::pow(sound.left[i], 2) + std::pow(sound.right[i], 2);
    };
    double sum = 0;
    double loudest = 1e-9;
    for (std::size_t i = 0; i < sound.left.size(); ++i) {
        sum += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, sum);
    }
    // Divides by the full window even if the sound is shorter than half a second, so a brief sound
    // counts as quieter.
    return std::sqrt(loudest / static_cast<double>(window));
}

/// Brings the peak to `level`, saturating by `drive` on the way.
void normalise(Stereo& sound, double level, double drive) {
    // One peak for both channels keeps the balance between them.
    const double peak = peakOf(sound);
    for (Samples* channel : {&sound.left, &sound.right}) {
        for (float& sample : *channel) sample = static_cast<float>(level * saturate(sample / peak, drive));
    }
}

Stereo renderTrack(const Track& track, const Recipe& recipe) {
    Random random;
    Stereo sound(samplesIn(recipe.length));
    for (const Note& note : track.notes) {
        for (const Voice& voice : track.instrument)
            playVoice(sound, voice, note, track.pan, recipe.loop, random);
    }
    // Comes before the lowpass, which can then soften the overtones that saturation adds. The
    // level of 1 does not affect the balance of tracks, since mix() divides by the loudness.
    if (track.drive > 0) normalise(sound, 1, track.drive);
    for (Samples* channel : {&sound.left, &sound.right}) {
        if (track.lowpass > 0) process(*channel, recipe.loop, filtered(track.lowpass, &Filter::Output::low));
        if (track.echo > 0) process(*channel, recipe.loop, echoed(track.echoTime, track.echo));
    }
    return sound;
}

void addReverb(Stereo& sound, Samples send, bool loop) {
    constexpr double muddyBelow = 220;
    process(send, loop, filtered(muddyBelow, &Filter::Output::high));
    std::size_t skew = 0;
    for (Samples* channel : {&sound.left, &sound.right}) {
        Samples wet = send;
        process(wet, loop, Reverb(skew));
        add(*channel, wet, 1);
        skew += 29;
    }
}

void fadeOut(Samples& samples) {
    const std::size_t length = samples.size() / 8;
    for (std::size_t i = 0; i < length; ++i) {
        // Counts back from the end: of 800 samples the last becomes 0, and the 100th from the end
        // keeps 0.99 of its value.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
    }
}

void master(Stereo& sound, const Recipe& recipe) {
    constexpr double inaudibleBelow = 28;
    if (!recipe.stereo) {
        add(sound.left, sound.right, 1);
        sound.right = sound.left;
    }
    for (Samples* channel : {&sound.left, &sound.right}) {
        process(*channel, recipe.loop, filtered(inaudibleBelow, &Filter::Output::high));
        if (!recipe.loop) fadeOut(*channel);
    }
    // Comes last, because the mono sum, the filter and the fade can all change the peak.
    normalise(sound, fromDecibels(recipe.peak), recipe.squeeze);
}

}  // namespace

Stereo mix(const Recipe& recipe) {
    Stereo sound(samplesIn(recipe.length));
    Samples reverbSend(sound.left.size());
    for (const Track& track : recipe.tracks) {
        const Stereo played = renderTrack(track, recipe);
        // `level` thus sets the loudness of the track's loudest half second: -20 dB brings it to
        // 0.1, however strongly the voices were rendered.
        const double gain = fromDecibels(track.level) / loudnessOf(played);
        add(sound.left, played.left, gain);
        add(sound.right, played.right, gain);
        for (const Samples* channel : {&played.left, &played.right})
            add(reverbSend, *channel, gain * track.reverb / 2);
    }
    addReverb(sound, std::move(reverbSend), recipe.loop);
    master(sound, recipe);
    return sound;
}

}  // namespace ridgerun::synth

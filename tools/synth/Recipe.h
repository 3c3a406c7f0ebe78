#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// Turns the recipes of content/sounds/ into WAV files; docs/sound.md describes the recipes.
namespace ridgerun::synth {

/// Values spread evenly over a glide, joined by straight lines on a logarithmic scale. Empty is "not set".
using Curve = std::vector<double>;

enum class Wave { sine, triangle, saw, square, noise, string };

/// An oscillator through filters and an envelope. Times are seconds, frequencies hertz.
struct Voice {
    Wave wave = Wave::sine;
    Curve hz;  ///< A fixed pitch. Without it the voice follows the note, times `ratio`.
    Curve ratio{1};
    double glide = 0;   ///< How long the curves take; 0 is the whole voice.
    double detune = 0;  ///< Cents between the three oscillators of a chorus; 0 is one oscillator.
    double vibratoRate = 0;
    double vibratoDepth = 0;  ///< Semitones.
    double fmRatio = 0;       ///< Frequency of the modulator, as a multiple of the pitch.
    Curve fmDepth;

    Curve lowpass;
    Curve highpass;
    Curve bandpass;
    double resonance = 0.7;
    double drive = 0;

    double at = 0;
    double length = 0;  ///< Time before the release; 0 is as long as the note, or without one the decay.
    double attack = 0.002;
    double decay = 0;  ///< Time to fall by 60 dB towards `sustain`; 0 holds the level.
    double sustain = 0;
    double release = 0.02;
    Curve gain{1};  ///< With `times`, runs over the repeats.
    double pan = 0;

    int times = 1;
    double every = 0;
    double scatter = 0;  ///< 0 to 1: how much the repeats vary in time, pitch and strength.
};

using Instrument = std::vector<Voice>;

struct Note {
    double start = 0;
    double length = 0;  ///< 0 leaves it to the voices.
    double hz = 0;
    double strength = 1;
};

/// What one instrument plays, and its channel on the mixing desk.
struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double level = 0;  ///< Loudness in the mix while it plays, in decibels.
    double pan = 0;
    double drive = 0;
    double lowpass = 0;
    double echo = 0;  ///< Strength of the first repeat.
    double echoTime = 0.25;
    double reverb = 0;
};

struct Recipe {
    double length = 0;
    double peak = -3;    ///< The loudest sample, in decibels below full scale.
    double squeeze = 0;  ///< How hard the peaks are rounded off to make the rest louder.
    bool loop = false;
    bool stereo = false;
    std::vector<Track> tracks;
};

using Instruments = std::map<std::string, Instrument, std::less<>>;

/// Both throw `std::runtime_error` with the file and line of a mistake.
Instruments readInstruments(const std::filesystem::path& file);
Recipe readRecipe(const std::filesystem::path& file, const Instruments& instruments);

}  // namespace ridgerun::synth

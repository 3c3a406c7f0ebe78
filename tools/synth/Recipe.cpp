/*
 * Reads instrument and recipe XML into plain structs and throws at the first mistake. Attributes
 * are read through one Document per file, which records the ones asked for; both entry points
 * finish with rejectUnknown, so it has to stay after the last read. A recipe is read from the
 * outside in: length and switches, then tracks, their plays and the phrases inside them. Along the
 * way bars, steps and note names become seconds and hertz, so the resulting notes carry no trace
 * of tempo or notation.
 */
#include "Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace ridgerun::synth {
namespace {

constexpr int beatsPerBar = 4;
// Strength of an "o" hit, against 1 for "x" and for pitched notes.
constexpr double softHit = 0.5;

const std::map<std::string, Wave, std::less<>> waveNames = {
    {"sine", Wave::sine},     {"triangle", Wave::triangle}, {"saw", Wave::saw},
    {"square", Wave::square}, {"noise", Wave::noise},       {"string", Wave::string}};

// Attribute names paired with the fields they fill. An entry here is enough for readVoice to read
// the attribute and for rejectUnknown to accept it; the default comes from the initialiser in
// Voice.
const std::map<std::string, double Voice::*> voiceNumbers = {{"glide", &Voice::glide},
                                                             {"detune", &Voice::detune},
                                                             {"vibratoRate", &Voice::vibratoRate},
                                                             {"vibratoDepth", &Voice::vibratoDepth},
                                                             {"fmRatio", &Voice::fmRatio},
                                                             {"resonance", &Voice::resonance},
                                                             {"drive", &Voice::drive},
                                                             {"at", &Voice::at},
                                                             {"length", &Voice::length},
                                                             {"attack", &Voice::attack},
                                                             {"decay", &Voice::decay},
                                                             {"sustain", &Voice::sustain},
                                                             {"release", &Voice::release},
                                                             {"pan", &Voice::pan},
                                                             {"every", &Voice::every},
                                                             {"scatter", &Voice::scatter}};

// Kept apart from the plain numbers because these take a list of values, each of which must be
// above 0.
const std::map<std::string, Curve Voice::*> voiceCurves = {
    {"hz", &Voice::hz},           {"ratio", &Voice::ratio},       {"fmDepth", &Voice::fmDepth},
    {"lowpass", &Voice::lowpass}, {"highpass", &Voice::highpass}, {"bandpass", &Voice::bandpass},
    {"gain", &Voice::gain}};

const std::map<std::string, double Track::*> trackNumbers = {
    {"level", &Track::level},  {"pan", &Track::pan},           {"drive", &Track::drive},
    {"echo", &Track::echo},    {"echoTime", &Track::echoTime}, {"lowpass", &Track::lowpass},
    {"reverb", &Track::reverb}};

/// An XML file that knows which attributes were asked for, so that a misspelt one is caught.
class Document {
public:
    // An unreadable file leaves the source empty, which the parser rejects for having no document
    // element, so that case also ends in an exception. The parser works on its own copy, and the
    // text is kept unchanged for counting lines.
    explicit Document(const std::filesystem::path& file) : file(file) {
        std::ifstream stream(file);
        source.assign(std::istreambuf_iterator<char>(stream), {});
        const pugi::xml_parse_result result = xml.load_string(source.c_str());
        if (!result) failAt(result.offset, result.description());
    }

    pugi::xml_node root() const { return xml.document_element(); }

    // Reports the line on which the node stands, so a bad attribute in a tag spread over several
    // lines is reported at the tag's start.
    [[noreturn]] void fail(pugi::xml_node node, const std::string& what) const {
        failAt(node.offset_debug(), what);
    }

    // Marks the attribute as known even when its value later proves wrong. An absent one inserts
    // an empty handle, which does no harm, as rejectUnknown looks up only attributes that exist.
    std::string text(pugi::xml_node node, const std::string& name, const char* fallback = "") {
        const pugi::xml_attribute attribute = node.attribute(name.c_str());
        known.insert(attribute);
        return attribute.as_string(fallback);
    }

    std::vector<double> numbers(pugi::xml_node node, const std::string& name,
                                const std::vector<double>& fallback) {
        // Reading stops at the first word that is no number, before the end of the text, and that
        // is how a mistake shows: "1 x 3" stops at the x. A missing or blank attribute reaches the
        // end with no values and yields the fallback.
        std::istringstream words(text(node, name));
        const std::vector<double> values(std::istream_iterator<double>(words), {});
        if (!words.eof()) fail(node, fmt::format("\"{}\" takes numbers", name));
        return values.empty() ? fallback : values;
    }

    double number(pugi::xml_node node, const std::string& name, double fallback) {
        // The fallback holds one value, so the list is never empty and front() is valid.
        return numbers(node, name, {fallback}).front();
    }

    // Walks the node and everything beneath it. Elements that no reader visited fail here too if
    // they carry an attribute, since nobody asked for it.
    void rejectUnknown(pugi::xml_node node) const {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (known.contains(attribute)) continue;
            fail(node, fmt::format("{} has no attribute \"{}\"", node.name(), attribute.name()));
        }
        for (const pugi::xml_node child : node.children()) rejectUnknown(child);
    }

private:
    [[noreturn]] void failAt(std::ptrdiff_t offset, const std::string& what) const {
        const auto line = 1 + std::count(source.begin(), source.begin() + offset, '\n');
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, what));
    }

    std::filesystem::path file;
    std::string source;
    pugi::xml_document xml;
    // Handles compare by the attribute they point to, not by name, so reading "pan" on one node
    // does not excuse a "pan" on another that nobody reads.
    std::set<pugi::xml_attribute> known;
};

Voice readVoice(Document& document, pugi::xml_node node) {
    Voice voice;
    const std::string wave = document.text(node, "wave", "sine");
    if (!waveNames.contains(wave)) document.fail(node, fmt::format("there is no wave \"{}\"", wave));
    voice.wave = waveNames.at(wave);
    voice.times = static_cast<int>(document.number(node, "times", 1));
    // The field's present value serves as the fallback, so an absent attribute keeps the default
    // from Voice.
    for (const auto& [name, field] : voiceNumbers) voice.*field = document.number(node, name, voice.*field);
    for (const auto& [name, field] : voiceCurves) {
        voice.*field = document.numbers(node, name, voice.*field);
        for (const double value : voice.*field) {
            // valueAt divides neighbouring values and raises the ratio to a power, which has no
            // meaning at zero or below. An unset curve is empty and passes.
            if (value <= 0) document.fail(node, fmt::format("\"{}\" must be above 0", name));
        }
    }
    return voice;
}

Instrument readVoices(Document& document, pugi::xml_node parent) {
    Instrument voices;
    for (const pugi::xml_node node : parent.children("voice")) voices.push_back(readVoice(document, node));
    return voices;
}

/// The frequency of a name such as "A4", "F#3" or "Bb2"; 0 if it is no note.
double frequencyOf(std::string_view name) {
    // A letter's position is its distance from C in semitones, with blanks for the black keys: C
    // is 0, E 4, F 5, A 9, B 11.
    constexpr std::string_view semitones = "C D EF G A B";
    constexpr int concertA = 4 * 12 + 9;
    if (name.size() < 2 || !std::isdigit(name.back())) return 0;
    const std::size_t letter = semitones.find(name.front());
    // What lies between the letter and the one-digit octave: nothing, "#" or "b".
    const std::string_view sign = name.substr(1, name.size() - 2);
    if (letter == semitones.npos || !(sign.empty() || sign == "#" || sign == "b")) return 0;
    // "Bb2" gives 2 * 12 + 11 - 1 = 34, which is 23 semitones below A4 at 57, hence about 116.5
    // Hz.
    const int key = (name.back() - '0') * 12 + static_cast<int>(letter) + (sign == "#") - (sign == "b");
    return 440 * std::exp2((key - concertA) / 12.0);
}

struct Phrase {
    std::vector<Note> notes;
    // Covers rests at the end as well, so that repeats of the phrase stay in time.
    double length = 0;
};

/// Adds the notes of one step: a rest, a drum hit, a note or a chord.
void addStep(Document& document, pugi::xml_node node, const std::string& word, double step, Phrase& phrase) {
    // Only the notes are skipped; readPhrase still moves time on by one step.
    if (word == ".") return;
    std::istringstream chord(word);
    // "C4+E4+G4" adds three notes with the same start and length.
    for (std::string name; std::getline(chord, name, '+');) {
        const bool hit = name == "x" || name == "o";
        const double hz = frequencyOf(name);
        if (!hit && hz == 0) document.fail(node, fmt::format("\"{}\" is no note", name));
        // A hit has neither pitch nor length: frequencyOf gives 0 for it, and the length of 0
        // leaves the duration to the voices.
        phrase.notes.push_back({.start = phrase.length,
                                .length = hit ? 0 : step,
                                .hz = hz,
                                .strength = name == "o" ? softHit : 1});
    }
}

Phrase readPhrase(Document& document, pugi::xml_node node, double barSeconds) {
    const int stepsPerBar = static_cast<int>(document.number(node, "steps", 8));
    // At tempo 120 a bar lasts 2 seconds, so the default 8 steps take 0.25 seconds each.
    const double step = barSeconds / stepsPerBar;
    Phrase phrase;
    // Index of the first note of the latest step. A "-" lengthens the notes from here on, thus a
    // whole chord at once; after a rest there are none, and "-" merely lets time pass.
    std::size_t firstSounding = 0;
    int steps = 0;
    std::istringstream words(node.child_value());
    for (std::string word; words >> word;) {
        if (word == "|") {
            // Bar lines take no time. They only check that the steps before them fill whole bars.
            if (steps % stepsPerBar != 0)
                document.fail(node, fmt::format("a bar line after {} steps", steps));
            continue;
        }
        if (word == "-") {
            for (std::size_t i = firstSounding; i < phrase.notes.size(); ++i) phrase.notes[i].length += step;
        } else {
            firstSounding = phrase.notes.size();
            addStep(document, node, word, step, phrase);
        }
        // Multiplied from the count rather than summed up, so rounding errors do not pile up. The
        // next step starts at this time.
        phrase.length = ++steps * step;
    }
    return phrase;
}

/// From each of its `bars` on, a phrase is played `times` over, each time once for every `transpose`.
void readPlay(Document& document, pugi::xml_node node, double barSeconds, std::vector<Note>& notes) {
    const Phrase phrase = readPhrase(document, node, barSeconds);
    const std::vector<double> shifts = document.numbers(node, "transpose", {0});
    // With "times" 2 and "transpose" "0 5" there are 4 rounds, shifted by 0, 5, 0 and 5 semitones.
    const auto rounds = static_cast<std::size_t>(document.number(node, "times", 1)) * shifts.size();
    for (const double bar : document.numbers(node, "bars", {1})) {
        for (std::size_t round = 0; round < rounds; ++round) {
            // Taken by value, as the phrase itself must stay unshifted for the next round.
            for (Note note : phrase.notes) {
                // Bars count from 1: at tempo 120, bar 3 starts at 4 seconds.
                note.start += (bar - 1) * barSeconds + static_cast<double>(round) * phrase.length;
                // Twelve semitones double the frequency. Hits stay at 0 whatever the shift.
                note.hz *= std::exp2(shifts[round % shifts.size()] / 12);
                notes.push_back(note);
            }
        }
    }
}

Track readTrack(Document& document, pugi::xml_node node, const Instruments& instruments, double barSeconds) {
    Track track{.instrument = readVoices(document, node), .notes = {}};
    // Voices written inside the track win. The "instrument" attribute is then never asked for, so
    // giving both ends in an error from rejectUnknown.
    if (track.instrument.empty()) {
        const std::string name = document.text(node, "instrument");
        if (!instruments.contains(name))
            document.fail(node, fmt::format("there is no instrument \"{}\"", name));
        track.instrument = instruments.at(name);
    }
    for (const auto& [name, field] : trackNumbers) track.*field = document.number(node, name, track.*field);
    for (const pugi::xml_node play : node.children("play")) readPlay(document, play, barSeconds, track.notes);
    // Without any notes the instrument sounds once from the start, at the lengths and pitches its
    // voices set themselves.
    if (track.notes.empty()) track.notes.emplace_back();
    return track;
}

}  // namespace

Instruments readInstruments(const std::filesystem::path& file) {
    Document document(file);
    Instruments instruments;
    for (const pugi::xml_node node : document.root().children("instrument")) {
        // If two instruments share a name, the later one replaces the earlier.
        instruments[document.text(node, "name")] = readVoices(document, node);
    }
    document.rejectUnknown(document.root());
    return instruments;
}

Recipe readRecipe(const std::filesystem::path& file, const Instruments& instruments) {
    Document document(file);
    const pugi::xml_node root = document.root();
    const double barSeconds = beatsPerBar * 60 / document.number(root, "tempo", 120);

    Recipe recipe;
    // "seconds" takes precedence over "bars". The inner call runs either way, which makes "bars" a
    // known attribute even when it is overruled.
    recipe.length = document.number(root, "seconds", document.number(root, "bars", 0) * barSeconds);
    if (recipe.length <= 0) document.fail(root, "a sound needs \"seconds\" or \"bars\"");
    recipe.peak = document.number(root, "peak", recipe.peak);
    recipe.squeeze = document.number(root, "squeeze", recipe.squeeze);
    recipe.loop = document.text(root, "loop") == "true";
    recipe.stereo = document.text(root, "stereo") == "true";

    // A root with voices of its own acts as a track too, taking track attributes and plays, and
    // comes before the listed tracks.
    if (root.child("voice")) recipe.tracks.push_back(readTrack(document, root, instruments, barSeconds));
    for (const pugi::xml_node node : root.children("track")) {
        recipe.tracks.push_back(readTrack(document, node, instruments, barSeconds));
    }
    document.rejectUnknown(root);
    return recipe;
}

}  // namespace ridgerun::synth

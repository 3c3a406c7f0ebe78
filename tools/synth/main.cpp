/*
 * Turns an instruments file and a recipe into a WAV file. The whole sound is built in memory
 * before the output is opened, so a mistake in the XML leaves an existing output file untouched.
 * Failures below travel as exceptions to main, which prints them and returns 1; a wrong number of
 * arguments returns 2.
 */
#include <fmt/format.h>

#include <cstdint>
#include <fstream>

#include "Mixer.h"

namespace ridgerun::synth {
namespace {

// Lowest byte first, as WAV requires: 44100 in 4 bytes becomes 44 AC 00 00 in hexadecimal.
void appendNumber(std::string& bytes, std::size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

void appendSample(std::string& bytes, float sample) {
    // Expects samples from -1 to 1. The unsigned cast keeps the two's complement bits: -1 becomes
    // -32767, stored as 01 80.
    appendNumber(bytes, static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), 2);
}

/// 16-bit PCM behind the plain 44-byte header.
std::string toWav(const Stereo& sound, bool stereo) {
    const std::size_t channels = stereo ? 2 : 1;
    const std::size_t frameBytes = 2 * channels;
    const std::size_t dataBytes = sound.left.size() * frameBytes;

    std::string bytes = "RIFF";
    // The size excludes the first 8 bytes, the tag and this number, so 44 - 8 = 36 are left of the
    // header.
    appendNumber(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    appendNumber(bytes, 16, 4);  // The size of the format.
    appendNumber(bytes, 1, 2);   // PCM.
    appendNumber(bytes, channels, 2);
    appendNumber(bytes, sampleRate, 4);
    appendNumber(bytes, sampleRate * frameBytes, 4);
    appendNumber(bytes, frameBytes, 2);
    appendNumber(bytes, 16, 2);  // Bits a sample.
    bytes += "data";
    appendNumber(bytes, dataBytes, 4);
    for (std::size_t i = 0; i < sound.left.size(); ++i) {
        appendSample(bytes, sound.left[i]);
        // Channels alternate within a frame; a mono file takes the left one alone.
        if (stereo) appendSample(bytes, sound.right[i]);
    }
    return bytes;
}

void synthesise(const char* instrumentsFile, const char* recipeFile, const char* outputFile) {
    const Recipe recipe = readRecipe(recipeFile, readInstruments(instrumentsFile));
    const std::string wav = toWav(mix(recipe), recipe.stereo);
    std::ofstream output(outputFile, std::ios::binary);
    // Flushing before the test brings out errors, such as a full disk, that would otherwise pass
    // unseen when the stream closes.
    if (!(output << wav << std::flush)) throw std::runtime_error(fmt::format("cannot write {}", outputFile));
}

}  // namespace
}  // namespace ridgerun::synth

int main(int argc, char** argv) {
    if (argc != 4) {
        fmt::print(stderr, "usage: synth INSTRUMENTS.xml RECIPE.xml OUTPUT.wav\n");
        return 2;
    }
    try {
        ridgerun::synth::synthesise(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

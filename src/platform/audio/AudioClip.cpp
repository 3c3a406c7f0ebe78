/*
 * Checks a WAV file when a clip is made but keeps only its path, channel count and sample count.
 * The samples stay on disk until `readSamples` fetches a stretch of them.
 */
#include "platform/audio/AudioClip.h"

#include <array>
#include <bit>
#include <fstream>

#include "platform/base/Log.h"
#include "platform/resources/Content.h"

namespace ridgerun {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read as they lie");

struct WavHeader {
    std::array<char, 22> preamble;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
    std::array<char, 4> dataMark;
    std::uint32_t dataBytes;

    bool isPlayable() const {
        return dataMark == std::array{'d', 'a', 't', 'a'} && bitsPerSample == 16 &&
               sampleRate == AudioClip::sampleRate && (channels == 1 || channels == 2);
    }
};
// The header is read straight into the struct, so its layout must match the file byte for byte. A
// file with another chunk ahead of its data fails the `dataMark` test.
static_assert(sizeof(WavHeader) == 44);

}  // namespace

std::shared_ptr<AudioClip> AudioClip::load(std::string_view path) {
    const auto file = content::locate(fmt::format("sounds/{}.wav", path));
    return file ? std::make_shared<AudioClip>(std::string{path}, *file) : nullptr;
}

AudioClip::AudioClip(std::string name, std::filesystem::path file)
    : name(std::move(name)), file(std::move(file)) {
    WavHeader header{};
    std::ifstream{this->file, std::ios::binary}.read(reinterpret_cast<char*>(&header), sizeof header);
    // A file too short for a header leaves zeros in it and is refused by the first test. The
    // second catches data that was cut off.
    if (!header.isPlayable() || std::filesystem::file_size(this->file) < sizeof header + header.dataBytes) {
        throw Fault{"{} is not a whole 16-bit WAV file of {} Hz", this->file.string(), sampleRate};
    }
    channelCount = header.channels;
    sampleCount = header.dataBytes / sizeof(std::int16_t);
}

float AudioClip::seconds() const {
    return static_cast<float>(sampleCount) / static_cast<float>(channelCount * sampleRate);
}

std::vector<std::int16_t> AudioClip::readSamples(std::size_t first, std::size_t most) const {
    // Both arguments count single samples, two to a stereo frame. Of 1000 samples, asking for 200
    // from 900 gives 100, read from byte 44 + 1800. The inner `min` keeps a `first` past the end
    // from wrapping the subtraction, so the result is empty.
    std::vector<std::int16_t> samples(std::min(most, sampleCount - std::min(first, sampleCount)));
    std::ifstream stream{file, std::ios::binary};
    stream.seekg(static_cast<std::streamoff>(sizeof(WavHeader) + 2 * first));
    stream.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
    return samples;
}

}  // namespace ridgerun

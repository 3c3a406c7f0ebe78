#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ridgerun {

/// A sound that the build made from a recipe. Its samples are read only when a device plays it.
class AudioClip {
public:
    static constexpr int sampleRate = 44100;

    /// "ride/coin" is the sound of content/sounds/ride/coin.xml. Null if there is none.
    static std::shared_ptr<AudioClip> load(std::string_view path);

    /// Throws a `Fault` unless `file` is a WAV file as the synthesiser writes them.
    AudioClip(std::string name, std::filesystem::path file);

    const std::string& path() const { return name; }
    int channels() const { return channelCount; }
    float seconds() const;

    /// With two channels, left and right in turn. Fewer than `most` where the clip ends.
    std::vector<std::int16_t> readSamples(std::size_t first = 0, std::size_t most = SIZE_MAX) const;

private:
    std::string name;
    std::filesystem::path file;
    int channelCount = 0;
    std::size_t sampleCount = 0;
};

}  // namespace ridgerun

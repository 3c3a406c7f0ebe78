#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace ridgerun {

/// A typeface from content/fonts.xml. It lasts as long as the process. Its measures are in ems, and so do
/// not depend on the screen or on whether anything is drawn.
class Font {
public:
    /// One character in pixels.
    struct Raster {
        int width = 0;
        int height = 0;
        Vec2 topLeft{};                        ///< From the pen's place on the baseline, y upwards.
        std::vector<std::uint8_t> coverage{};  ///< Rows from the top.
    };

    /// Null for a name that is not listed; a listed font that is not installed is a fault.
    static std::shared_ptr<Font> load(std::string_view name);
    /// The font "body".
    static const Font& standard();
    static const Font& icons();
    /// The character of `icons()` with a name such as "play_arrow"; an unknown name is a fault.
    static char32_t iconNamed(std::string_view name);

    Font(std::string name, const std::filesystem::path& file);
    ~Font();

    float capitalHeight() const;
    /// How far the pen moves on from `character` when `next` follows it.
    float advance(char32_t character, char32_t next) const;

    /// With an `outline`, only the stroke that reaches that many pixels to each side of its edge.
    Raster rasterise(char32_t character, int pixelsPerEm, int outline) const;

    const std::string name;

private:
    struct Faces;
    std::unique_ptr<Faces> faces;
};

}  // namespace ridgerun

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/render/pipeline/Upload.h"

namespace ridgerun {

/// Pixels in rows from the top: red, green, blue and alpha, not premultiplied.
struct Image {
    static Image clear(int width, int height);

    Color at(int x, int y) const;
    void set(int x, int y, Color color);
    /// The pixel nearest to `uv`, with the picture repeating.
    Color sample(Vec2 uv) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// A picture that never changes. Its size is known at once, but its pixels are only made when they are first
/// asked for, so a run that draws nothing paints nothing. See docs/models.md for the files.
class Texture {
public:
    /// The picture `content/textures/<path>`, named without its extension and shared by all who ask.
    /// Parameters may follow the path: "ui/Panel; width=300; fill=#223". Null if there is none.
    static std::shared_ptr<Texture> load(std::string_view path);
    /// A PNG, JPEG or SVG from outside the game; null if it is anything else, damaged or unreasonably large.
    static std::shared_ptr<Texture> decode(std::string_view bytes);

    Texture(std::string name, Image image);
    Texture(std::string name, int width, int height, std::function<Image()> paint);

    /// The path it was loaded by.
    const std::string& name() const { return path; }
    int width() const { return columns; }
    int height() const { return rows; }
    Vec2 size() const { return Vec2(columns, rows); }
    const Image& image() const;
    /// Frees the pixels if they can be made again.
    void dropPixels() const;

    Upload uploaded;

private:
    std::string path;
    int columns;
    int rows;
    std::function<Image()> paint;
    mutable std::optional<Image> painted;
};

}  // namespace ridgerun

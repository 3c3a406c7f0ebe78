/*
 * Finds pictures by path and puts off making their pixels until `image` is called. `Texture::load`
 * looks for a file of the picture's own and then for an entry in its folder's family file, and
 * wraps what it finds in a `paint` function with a size known beforehand. `image` runs that
 * function, checks the size and keeps the result, which `dropPixels` may free again.
 */
#include "platform/render/Texture.h"

#include "platform/base/PerLaunch.h"
#include "platform/render/formats/ImageFormats.h"
#include "platform/render/formats/Recipe.h"
#include "platform/resources/Shelf.h"

namespace ridgerun {
namespace {

PerLaunch<Shelf<Texture>> shelf;

/// Lists the pictures of a top folder that have no file of their own.
constexpr std::string_view familyFile = "family.xml";

std::size_t offsetOf(int x, int y, int width) { return 4 * static_cast<std::size_t>(y * width + x); }

std::shared_ptr<Texture> lazily(std::string name, glm::ivec2 size, std::function<Image()> paint) {
    return std::make_shared<Texture>(std::move(name), size.x, size.y, std::move(paint));
}

/// From an `images::Svg` or a `Recipe`.
template <class Source>
std::shared_ptr<Texture> paintedFrom(std::string name, const Source& source) {
    // The source is captured by copy, since it has to outlive this call and may be painted more
    // than once.
    return lazily(std::move(name), source.size(), [source] { return source.paint(); });
}

std::shared_ptr<Texture> fromBitmap(std::string name, const std::string& file) {
    std::string bytes = content::read(file).value_or("");
    const std::optional<glm::ivec2> size = images::sizeOfBitmap(bytes);
    if (!size) throw Fault{"{} is not a picture that can be read", file};
    // The texture holds the encoded bytes and decodes them on demand. A failed decode gives an
    // image of 0 by 0, which `Texture::image` rejects for its size.
    return lazily(std::move(name), *size,
                  [bytes = std::move(bytes)] { return images::decodeBitmap(bytes).value_or(Image{}); });
}

std::shared_ptr<Texture> fromFamily(const std::string& path) {
    // "props/Cactus" leads to textures/props/family.xml; a path without a slash is taken whole as
    // the folder.
    const std::string file = fmt::format("textures/{}/{}", path.substr(0, path.find('/')), familyFile);
    if (!content::exists(file)) return nullptr;
    const auto family = markup::load(file);
    for (const Element& member : family->children) {
        if (member.get("path") != path) continue;
        if (member.name == "picture") return paintedFrom(path, Recipe{member});
        const auto source = member.get<std::shared_ptr<Texture>>("is");
        if (!source) member.fail("\"is\" names no picture");
        return lazily(path, {source->width(), source->height()}, [source] {
            // The source would otherwise keep its pixels for good, as it is not uploaded under its own name.
            Image pixels = source->image();
            // Must follow the copy above, as it frees the image that `source->image()` refers to.
            source->dropPixels();
            return pixels;
        });
    }
    return nullptr;
}

}  // namespace

Image Image::clear(int width, int height) {
    // The offset of the row just past the last is the byte count: 3 by 2 gives 4 * (2 * 3 + 0) =
    // 24. The zeros make every pixel transparent.
    return {width, height, std::vector<std::uint8_t>(offsetOf(0, height, width))};
}

Color Image::at(int x, int y) const {
    const std::uint8_t* pixel = &rgba[offsetOf(x, y, width)];
    return Color::of(Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.0f);
}

void Image::set(int x, int y, Color color) {
    // Adding 0.5 rounds to the nearest byte when the fraction is cut off: 0.5 becomes 128, and 1
    // becomes 255.5 and so 255.
    const glm::u8vec4 bytes{glm::clamp(color.rgba(), 0.0f, 1.0f) * 255.0f + 0.5f};
    std::uint8_t* pixel = &rgba[offsetOf(x, y, width)];
    for (int i = 0; i < 4; ++i) pixel[i] = bytes[i];
}

Color Image::sample(Vec2 uv) const {
    const glm::ivec2 place{glm::fract(uv) * Vec2(width, height)};
    // `fract` of a tiny negative number can round up to 1, which would land one pixel past the
    // edge.
    return at(glm::clamp(place.x, 0, width - 1), glm::clamp(place.y, 0, height - 1));
}

std::shared_ptr<Texture> Texture::load(std::string_view path) {
    return shelf->get(path, [&](const markup::Request& request) {
        const std::string name{path};
        const std::string stem = "textures/" + request.path;
        const auto expanded = [&](const char* extension) {
            return markup::load(stem + extension, request.parameters);
        };
        // The order decides which file wins when several share a stem. Parameters reach the .svg
        // and .xml files but not bitmaps or family entries.
        if (content::exists(stem + ".svg")) return paintedFrom(name, images::Svg{*expanded(".svg")});
        if (content::exists(stem + ".xml")) return paintedFrom(name, Recipe{*expanded(".xml")});
        for (const char* extension : {".png", ".jpg"}) {
            if (content::exists(stem + extension)) return fromBitmap(name, stem + extension);
        }
        return fromFamily(request.path);
    });
}

std::shared_ptr<Texture> Texture::decode(std::string_view bytes) {
    if (auto image = images::decodeBitmap(bytes)) return std::make_shared<Texture>("", std::move(*image));
    const auto drawing = images::decodeSvg(bytes);
    return drawing ? paintedFrom("", *drawing) : nullptr;
}

// `paint` stays empty, so `dropPixels` leaves these pixels alone: they could not be made again.
Texture::Texture(std::string name, Image image)
    : path(std::move(name)), columns(image.width), rows(image.height), painted(std::move(image)) {}

Texture::Texture(std::string name, int width, int height, std::function<Image()> paint)
    : path(std::move(name)), columns(width), rows(height), paint(std::move(paint)) {}

const Image& Texture::image() const {
    if (painted) return *painted;
    try {
        painted = paint();
        if (painted->width != columns || painted->height != rows) throw Fault{"it has the wrong size"};
    } catch (const Fault& fault) {
        log::fault("The picture \"{}\" could not be made: {}", path, fault.what());
        // The blank picture is kept like a real one, so the fault is not logged at every call, and
        // it has the size already promised to callers.
        painted = Image::clear(columns, rows);
    }
    return *painted;
}

void Texture::dropPixels() const {
    if (paint) painted.reset();
}

}  // namespace ridgerun

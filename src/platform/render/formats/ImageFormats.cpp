/*
 * Turns PNG, JPEG and SVG data into RGBA pixels, checking limits before a decoder runs. For a
 * bitmap, the leading bytes tell the format and the sides are read from the header. A drawing is
 * parsed into elements, from which `Svg` writes markup of its own with size and colours spelled
 * out; the rasteriser gets that text and not the original bytes. The constructor of `Svg` checks
 * size and colours, and `decodeSvg` adds the limits on bytes, shapes and attributes.
 */
#include "platform/render/formats/ImageFormats.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/resources/Element.h"

namespace ridgerun::images {
namespace {

constexpr std::size_t mostBytes = 16 << 20;
constexpr std::size_t mostSvgBytes = 16 << 10;
constexpr int longestSvgSide = 1024;
// The length is given because the literal holds zero bytes, at which the view would otherwise end.
constexpr std::string_view pngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view jpegStart = "\xff\xd8";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A big-endian number; 0 if it lies past the end.
std::int64_t numberAt(std::string_view bytes, std::size_t offset, std::size_t length) {
    // Data that is cut short thus reads as zeros: the JPEG walk stops, as 0 is not 0xff, and a
    // side of 0 is refused by `ifReasonable`.
    if (offset + length > bytes.size()) return 0;
    std::int64_t number = 0;
    // The bytes 0x01 0x90 give 1 * 256 + 144 = 400. Without the cast, a byte from 0x80 up could be
    // negative and set all the higher bits.
    for (const char byte : bytes.substr(offset, length))
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

std::optional<glm::ivec2> ifReasonable(std::int64_t width, std::int64_t height) {
    if (std::min(width, height) < 1 || std::max(width, height) > longestSide) return {};
    return glm::ivec2(width, height);
}

/// Walks the segments up to the one that starts a frame.
std::optional<glm::ivec2> sizeOfJpeg(std::string_view bytes) {
    std::size_t at = jpegStart.size();
    while (numberAt(bytes, at, 1) == 0xff) {
        const std::int64_t marker = numberAt(bytes, at + 1, 1);
        // These three lie among the frame markers but start no frame.
        const bool isTable = marker == 0xc4 || marker == 0xc8 || marker == 0xcc;
        if (marker >= 0xc0 && marker <= 0xcf && !isTable) {
            // After the marker come two bytes of length and one of precision, then the height and,
            // after it, the width.
            return ifReasonable(numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2));
        }
        // Markers without a length have no place here, and would let the decoder find another frame than we
        // do.
        if (marker < 0xc0 || (marker >= 0xd0 && marker <= 0xda)) break;
        // A second 0xff is padding, so the walk moves on by one byte. Otherwise the length counts
        // its own two bytes but not the marker's: a segment at 2 with length 16 leads to 20. Each
        // round moves forward, even if the length reads as 0, so the walk ends.
        at += marker == 0xff ? 1 : 2 + static_cast<std::size_t>(numberAt(bytes, at + 2, 2));
    }
    return {};
}

template <class Load>
std::optional<Image> decoded(std::string_view bytes, Load load) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) return {};
    const Surface loaded{load(source), SDL_FreeSurface};
    SDL_RWclose(source);
    if (!loaded) return {};
    // One fixed byte order lets the rows be copied as they are, whatever the file held.
    const Surface rgba{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
    if (!rgba) return {};

    Image image{rgba->w, rgba->h, {}};
    // Rows are copied one at a time because `pitch` may be larger than the four bytes for each
    // pixel of the width.
    for (std::ptrdiff_t y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        image.rgba.insert(image.rgba.end(), row, row + std::ptrdiff_t{4} * rgba->w);
    }
    return image;
}

/// The rasteriser knows neither the palette nor colours with alpha, so each is spelled out for it.
void writeAttribute(std::string& text, const Attribute& attribute) {
    const bool isPaint =
        attribute.name == "fill" || attribute.name == "stroke" || attribute.name == "stop-color";
    // These forms are passed on as written; whatever else a paint holds must parse as a `Color`.
    if (!isPaint || attribute.value == "none" || attribute.value.starts_with("url(") ||
        attribute.value.starts_with("rgb")) {
        text += fmt::format(" {}=\"{}\"", attribute.name, attribute.value);
        return;
    }
    const Color color = attribute.place.blame(attribute.name, [&] { return parsed<Color>(attribute.value); });
    // Adding a half rounds to the nearest byte: 0.5 becomes 127.5, then 128, and is written as 80.
    const glm::ivec3 bytes{glm::clamp(color.rgb(), 0.0f, 1.0f) * 255.0f + 0.5f};
    text += fmt::format(" {}=\"#{:02x}{:02x}{:02x}\"", attribute.name, bytes.r, bytes.g, bytes.b);
    if (color.a == 1) return;
    // The alpha goes into an attribute of its own: `fill-opacity`, `stroke-opacity` or
    // `stop-opacity`.
    text += fmt::format(" {}-opacity=\"{:.3f}\"", attribute.name == "stop-color" ? "stop" : attribute.name,
                        color.a);
}

void write(std::string& text, const Element& element) {
    text += "<" + element.name;
    for (const Attribute& attribute : element.attributes) writeAttribute(text, attribute);
    text += ">";
    for (const Element& child : element.children) write(text, child);
    text += "</" + element.name + ">";
}

/// Fails on whatever could keep the rasteriser busy, or would not stay one value when it is written out.
void requirePlain(const Element& element) {
    element.allowOnly(
        "xmlns viewBox id width height x y x1 y1 x2 y2 cx cy r rx ry d points transform fill fill-rule "
        "opacity offset stop-color gradientUnits");
    for (const Attribute& attribute : element.attributes) {
        // `writeAttribute` puts values between quotes without escaping them, so a quote or bracket
        // here could end the attribute or start an element.
        if (attribute.value.find_first_of("\"<>") != std::string::npos) element.fail("it is no plain value");
    }
    const auto shapes = strings::words("g path rect circle ellipse polygon defs linearGradient stop");
    for (const Element& child : element.children) {
        // The root's name is not tested here but in `decodeSvg`. As `svg` is not in the list, one
        // drawing cannot hold another.
        if (std::ranges::count(shapes, child.name) == 0) child.fail("it is no plain shape");
        requirePlain(child);
    }
}

}  // namespace

std::optional<glm::ivec2> sizeOfBitmap(std::string_view bytes) {
    if (bytes.size() > mostBytes) return {};
    if (bytes.starts_with(jpegStart)) return sizeOfJpeg(bytes);
    if (!bytes.starts_with(pngStart)) return {};
    return ifReasonable(numberAt(bytes, pngStart.size(), 4), numberAt(bytes, pngStart.size() + 4, 4));
}

std::optional<Image> decodeBitmap(std::string_view bytes) {
    if (!sizeOfBitmap(bytes)) return {};
    return decoded(bytes, bytes.starts_with(jpegStart) ? IMG_LoadJPG_RW : IMG_LoadPNG_RW);
}

Svg::Svg(const Element& root) {
    const Vec2 box = root.get("viewBox", Rect{}).size();
    // The checked size is written over the root's own, so that the markup and `pixels` agree.
    pixels = checkedSize({root.get("width", box.x), root.get("height", box.y)}, root);
    Element sized = root;
    sized.set({"width", toText(pixels.x)});
    sized.set({"height", toText(pixels.y)});
    write(text, sized);
}

Image Svg::paint() const {
    // Told the size, the rasteriser keeps to it whatever else the text claims.
    const auto draw = [&](SDL_RWops* source) { return IMG_LoadSizedSVG_RW(source, pixels.x, pixels.y); };
    return decoded(text, draw).value_or(Image{});
}

std::optional<Svg> decodeSvg(std::string_view bytes) {
    if (bytes.size() > mostSvgBytes) return {};
    // Bad XML, a forbidden shape and an unreadable colour all arrive as a `Fault`, and the caller
    // gets none.
    try {
        const Element root = Element::fromXml(bytes, "download");
        if (root.name != "svg") return {};
        requirePlain(root);
        const Svg drawing{root};
        // This limit is for `decodeSvg` alone; a drawing made through the constructor may be as
        // large as `longestSide`.
        if (std::max(drawing.size().x, drawing.size().y) <= longestSvgSide) return drawing;
    } catch (const Fault& fault) {
        log::debug("Not a picture: {}", fault.what());
    }
    return {};
}

glm::ivec2 checkedSize(Vec2 size, const Element& element) {
    // The test comes before rounding, so 0.9 is refused although it would round to 1.
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > longestSide) {
        element.fail("a picture's sides must be from 1 to {} pixels", longestSide);
    }
    return glm::ivec2{glm::round(size)};
}

}  // namespace ridgerun::images

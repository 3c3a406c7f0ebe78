/*
 * Paints a picture as a stack of layers. Construction reads and checks each child element and
 * turns it into a function that holds copies of its settings, so most faults in the markup show
 * then and not while painting. Painting starts from a clear image and runs the functions in the
 * order of the elements, each laying its colours over what the earlier ones left. The layers put
 * their pixels down through `cover`, which does the clipping and the mixing.
 */
#include "platform/render/formats/Recipe.h"

#include "platform/render/Model.h"
#include "platform/render/formats/ImageFormats.h"
#include "platform/render/procedural/Noise.h"
#include "platform/render/procedural/Portrait.h"
#include "platform/resources/Element.h"
#include "platform/sprites/Font.h"
#include "platform/sprites/Looks.h"
#include "platform/sprites/Utf8.h"

namespace ridgerun {
namespace {

using Layer = std::function<void(Image&)>;

/// Lays `colorAt(uv)` over every pixel of `area`, which is in pixels from the top left.
template <class ColorAt>
void cover(Image& image, Rect area, ColorAt colorAt) {
    // Clips the area to the image. The uv below is still measured from the whole area, so a layer
    // that sticks out is cut off and not squeezed.
    const glm::ivec2 first = glm::max(glm::ivec2{area.corner()}, 0);
    const glm::ivec2 end = glm::min(glm::ivec2{area.corner() + area.size()}, {image.width, image.height});
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            // Samples at the middle of the pixel: in an area that starts at 10 and is 4 wide,
            // pixel 10 gets 0.5 / 4 = 0.125.
            const Color over = colorAt((Vec2(x, y) + 0.5f - area.corner()) / area.size());
            const Color under = image.at(x, y);
            const float alpha = over.a + under.a * (1 - over.a);
            // Colours are not premultiplied, so the new one counts by its share of the joint
            // alpha. Half over half gives an alpha of 0.75 and a share of 0.5 / 0.75 = 0.67. Where
            // both are clear, the 1 avoids dividing by zero.
            image.set(x, y, blend(under, over, alpha > 0 ? over.a / alpha : 1).withAlpha(alpha));
        }
    }
}

Rect wholeOf(const Image& image) {
    return {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
}

template <class ColorAt>
void cover(Image& image, ColorAt colorAt) {
    cover(image, wholeOf(image), colorAt);
}

/// The part of a picture that a layer takes: its `rect`, or else all.
auto areaOf(const Element& element) {
    // The choice waits for the image, whose size is not known while the element is read.
    return [rect = element.get("rect", Rect{})](const Image& image) {
        return rect.width > 0 ? rect : wholeOf(image);
    };
}

Layer fillLayer(const Element& element) {
    element.allowOnly("color top");
    const auto bottom = element.get<Color>("color");
    // Without `top` both ends are the same and the fill is even.
    const auto top = element.get("top", bottom);
    return [=](Image& image) { cover(image, [&](Vec2 uv) { return blend(top, bottom, uv.y); }); };
}

/// Blotches of a colour that tile. Unequal `cells` draw them out into a grain.
Layer noiseLayer(const Element& element) {
    element.allowOnly("color cells octaves contrast seed");
    const auto color = element.get<Color>("color");
    // Whole numbers of at least one, since the noise can meet itself at the edges only after a
    // whole number of cells.
    const glm::ivec2 cells{glm::max(element.get("cells", Vec2{8}), 1.0f)};
    const int octaves = glm::clamp(element.get("octaves", 3), 1, 8);
    const float contrast = element.get("contrast", 1.0f);
    const int seed = element.get("seed", 1);
    return [=](Image& image) {
        cover(image, [&](Vec2 uv) {
            // The noise sets the alpha and leaves the colour alone. With a contrast of 1, a value
            // of 0.3 gives 0.8 of the colour's alpha; with 0, every pixel gets half.
            const float value = noise::layered(Vec3{uv * Vec2{cells}, 0}, seed, octaves, {cells, 0});
            return color.withAlpha(color.a * clamp01(0.5f + contrast * value));
        });
    };
}

Layer imageLayer(const Element& element) {
    element.allowOnly("texture color rect");
    const auto texture = element.get<std::shared_ptr<Texture>>("texture");
    if (!texture) element.fail("an <image> needs a texture");
    const Color tint = element.get("color", colors::white);
    return [=, area = areaOf(element)](Image& image) {
        // The layer shares ownership of the texture, so it stays alive as long as the recipe does.
        cover(image, area(image), [&](Vec2 uv) { return texture->image().sample(uv) * tint; });
    };
}

Layer viewLayer(const Element& element) {
    element.allowOnly("yaw pitch margin target span rect");
    Framing framing;
    framing.yaw = element.get("yaw", framing.yaw);
    framing.pitch = element.get("pitch", framing.pitch);
    framing.margin = element.get("margin", framing.margin);
    framing.target = element.get("target", framing.target);
    framing.span = element.get("span", framing.span);
    // Keeps a copy of the element, because the model is built from its children on each painting,
    // after the caller's element may be gone.
    return [framing, area = areaOf(element), element](Image& image) {
        const glm::ivec2 size{area(image).size()};
        // Drawn at the size of the area in whole pixels, so the view is hardly rescaled when it is
        // laid down.
        const Image view = portrait(*Model::fromElement(element), size.x, size.y, framing);
        cover(image, area(image), [&](Vec2 uv) { return view.sample(uv); });
    };
}

/// `pen` is on the baseline.
void stamp(Image& image, const Font::Raster& letter, Vec2 pen, Color color) {
    const Vec2 size(letter.width, letter.height);
    // `topLeft.y` counts upwards from the baseline while the image's y runs down, hence the minus.
    // Rounding sets the letter's pixels exactly on those of the image, so each `uv * size` falls
    // in the middle of one and the coverage is not blurred.
    const Vec2 corner = glm::round(pen + Vec2{letter.topLeft.x, -letter.topLeft.y});
    cover(image, {corner.x, corner.y, size.x, size.y}, [&](Vec2 uv) {
        const glm::ivec2 pixel{uv * size};
        const float coverage = letter.coverage[static_cast<std::size_t>(pixel.y) * letter.width + pixel.x];
        return color.withAlpha(color.a * coverage / 255);
    });
}

/// One line of text, or one icon, with its middle at the height of `at`.
Layer textLayer(const Element& element) {
    element.allowOnly("text glyph font size at align color");
    const std::string glyph{element.get("glyph", std::string{})};
    // A `glyph` takes precedence: `font` and `text` are then not read.
    const auto font = glyph.empty() ? element.get("font", Font::load("label")) : Font::load("icons");
    if (!font) element.fail("a <text> needs a font");
    const std::u32string letters = glyph.empty() ? utf8::decode(element.get<std::string>("text"))
                                                 : std::u32string{Font::iconNamed(glyph)};
    const auto size = element.get<float>("size");
    const Color color = element.get("color", colors::white);

    // Where each letter starts, with the width of the whole line as an extra last entry. Advances
    // of 0.5 and 0.6 at size 20 give 0, 10 and 22.
    std::vector<float> offsets{0};
    // For the last letter, `letters[i + 1]` is the terminating zero, which a string lets one read.
    for (std::size_t i = 0; i < letters.size(); ++i)
        offsets.push_back(offsets.back() + size * font->advance(letters[i], letters[i + 1]));
    const float height = size * (glyph.empty() ? font->capitalHeight() : 1);
    // An `align` of 0 starts the line at `at`, 0.5 centres it and 1 ends it there. The pen is on
    // the baseline, so it goes half a capital's height below the middle, or half the size for an
    // icon.
    const Vec2 start =
        element.get<Vec2>("at") + Vec2{-offsets.back() * element.get("align", spot::centre).x, height / 2};

    return [=](Image& image) {
        for (std::size_t i = 0; i < letters.size(); ++i)
            stamp(image, font->rasterise(letters[i], static_cast<int>(size), 0), start + Vec2{offsets[i], 0},
                  color);
    };
}

Layer layerFrom(const Element& element) {
    if (element.name == "fill") return fillLayer(element);
    if (element.name == "noise") return noiseLayer(element);
    if (element.name == "image") return imageLayer(element);
    if (element.name == "view") return viewLayer(element);
    if (element.name == "text") return textLayer(element);
    element.fail("a picture has no layer <{}>", element.name);
}

}  // namespace

// The size is checked before any layer is read, so `paint` never has to allocate an image beyond
// the limit.
Recipe::Recipe(const Element& picture) : pixels(images::checkedSize(picture.get<Vec2>("size"), picture)) {
    for (const Element& child : picture.children) layers.push_back(layerFrom(child));
}

Image Recipe::paint() const {
    Image image = Image::clear(pixels.x, pixels.y);
    // Later layers cover earlier ones, so the order of the elements is part of the picture.
    for (const Layer& layer : layers) layer(image);
    return image;
}

}  // namespace ridgerun

#include "platform/render/formats/Recipe.h"

#include "platform/render/Model.h"
#include "platform/render/Noise.h"
#include "platform/render/Portrait.h"
#include "platform/render/formats/ImageFormats.h"
#include "platform/resources/Element.h"

namespace ridgerun {
namespace {

using Layer = std::function<void(Image&)>;

/// Lays `colorAt(uv)` over every pixel.
template <class ColorAt>
void cover(Image& image, ColorAt colorAt) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color over = colorAt((Vec2(x, y) + 0.5f) / Vec2(image.width, image.height));
            const Color under = image.at(x, y);
            const float alpha = over.a + under.a * (1 - over.a);
            image.set(x, y, blend(under, over, alpha > 0 ? over.a / alpha : 1).withAlpha(alpha));
        }
    }
}

Layer fillLayer(const Element& element) {
    element.allowOnly("color top");
    const auto bottom = element.get<Color>("color");
    const auto top = element.get("top", bottom);
    return [=](Image& image) { cover(image, [&](Vec2 uv) { return blend(top, bottom, uv.y); }); };
}

/// Blotches of a colour that tile. Unequal `cells` draw them out into a grain.
Layer noiseLayer(const Element& element) {
    element.allowOnly("color cells octaves contrast seed");
    const auto color = element.get<Color>("color");
    const glm::ivec2 cells{glm::max(element.get("cells", Vec2{8}), 1.0f)};
    const int octaves = glm::clamp(element.get("octaves", 3), 1, 8);
    const float contrast = element.get("contrast", 1.0f);
    const int seed = element.get("seed", 1);
    return [=](Image& image) {
        cover(image, [&](Vec2 uv) {
            const float value = noise::layered(Vec3{uv * Vec2{cells}, 0}, seed, octaves, {cells, 0});
            return color.withAlpha(color.a * clamp01(0.5f + contrast * value));
        });
    };
}

Layer imageLayer(const Element& element) {
    element.allowOnly("texture color");
    const auto texture = element.get<std::shared_ptr<Texture>>("texture");
    if (!texture) element.fail("an <image> needs a texture");
    const Color tint = element.get("color", colors::white);
    return [=](Image& image) { cover(image, [&](Vec2 uv) { return texture->image().sample(uv) * tint; }); };
}

Layer viewLayer(const Element& element) {
    element.allowOnly("yaw pitch margin target span");
    Framing framing;
    framing.yaw = element.get("yaw", framing.yaw);
    framing.pitch = element.get("pitch", framing.pitch);
    framing.margin = element.get("margin", framing.margin);
    framing.target = element.get("target", framing.target);
    framing.span = element.get("span", framing.span);
    return [framing, model = Model::fromElement(element)](Image& image) {
        const Image view = portrait(*model, image.width, image.height, framing);
        cover(image, [&](Vec2 uv) { return view.sample(uv); });
    };
}

Layer layerFrom(const Element& element) {
    if (element.name == "fill") return fillLayer(element);
    if (element.name == "noise") return noiseLayer(element);
    if (element.name == "image") return imageLayer(element);
    if (element.name == "view") return viewLayer(element);
    element.fail("a picture has no layer <{}>", element.name);
}

}  // namespace

Recipe::Recipe(const Element& picture) : pixels(images::checkedSize(picture.get<Vec2>("size"), picture)) {
    for (const Element& child : picture.children) layers.push_back(layerFrom(child));
}

Image Recipe::paint() const {
    Image image = Image::clear(pixels.x, pixels.y);
    for (const Layer& layer : layers) layer(image);
    return image;
}

}  // namespace ridgerun

/*
 * Makes materials from markup and hands out the shared ones. Loading by path goes through a shelf,
 * while the plain material is built on first request and kept. Reading an element starts from a
 * default material and overwrites what the element names. The main texture's offset is a field of
 * its own, with offsets for other names in a map beside it.
 */
#include "platform/render/Material.h"

#include "platform/base/PerLaunch.h"
#include "platform/render/Texture.h"
#include "platform/resources/Shelf.h"

namespace ridgerun {
namespace {

PerLaunch<Shelf<Material>> shelf;
PerLaunch<std::shared_ptr<Material>> plainMaterial;

}  // namespace

std::shared_ptr<Material> Material::load(std::string_view path) {
    std::shared_ptr<Material> material = shelf->load("materials", path);
    // A material without a name takes its path with the parameters cut off.
    if (material && material->name.empty()) material->name = markup::Request::from(path).path;
    return material;
}

std::shared_ptr<Material> Material::fromElement(const Element& element) {
    element.allowOnly("name color emission texture tiling offset shader blend fogged twoSided gloss queue");
    auto material = std::make_shared<Material>();
    // The current value doubles as the fallback, so an absent attribute keeps the default from the
    // struct, and the field's type decides how the text is read.
    const auto read = [&](std::string_view key, auto& value) { value = element.get(key, value); };
    read("name", material->name);
    read("color", material->color);
    read("emission", material->emission);
    read("texture", material->texture);
    read("tiling", material->tiling);
    read("offset", material->offset);
    read("shader", material->shader);
    read("blend", material->blend);
    read("fogged", material->fogged);
    read("twoSided", material->twoSided);
    read("gloss", material->gloss);
    read("queue", material->queue);
    for (const Element& child : element.children) {
        if (child.name != "number") child.fail("a material holds only <number>, not <{}>", child.name);
        // Of two numbers with the same name, the later one wins.
        material->numbers[child.get("name")] = child.get<float>("value");
    }
    return material;
}

Vec2 Material::textureOffset(std::string_view textureName) const {
    if (textureName == mainTexture) return offset;
    // An unknown name is not added by asking; it reads as zero.
    const auto found = otherOffsets.find(textureName);
    return found == otherOffsets.end() ? Vec2{0} : found->second;
}

void Material::setTextureOffset(std::string_view textureName, Vec2 value) {
    if (textureName == mainTexture) {
        offset = value;
    } else {
        otherOffsets.insert_or_assign(std::string{textureName}, value);
    }
}

std::shared_ptr<Material> Material::plain() {
    if (!*plainMaterial) plainMaterial = fromElement({.name = "material", .attributes = {{"name", "plain"}}});
    return *plainMaterial;
}

}  // namespace ridgerun

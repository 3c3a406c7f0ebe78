#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Math.h"

namespace ridgerun {

struct Element;
class Texture;
struct RenderTexture;

enum class Shader { lit, unlit, water };
constexpr std::string_view namesOf(Shader) { return "lit unlit water"; }

enum class Blend {
    opaque,
    cutout,       ///< Opaque, with holes where alpha is below one half.
    transparent,  ///< Laid over what is behind by its alpha.
    additive,     ///< Adds light: fire, glows, beams.
};
constexpr std::string_view namesOf(Blend) { return "opaque cutout transparent additive"; }

/// How a surface is drawn. Materials are shared: change only a copy made by `instance`.
struct Material {
    static constexpr int opaqueQueue = 2000;
    static constexpr int transparentQueue = 3000;

    /// The material `content/materials/<path>.xml`, shared by all who ask. Parameters may follow the path.
    /// Null if there is none.
    static std::shared_ptr<Material> load(std::string_view path);
    /// From a `<material>` element.
    static std::shared_ptr<Material> fromElement(const Element& element);
    /// White, lit and opaque: what a shape has unless it names another. Its vertex colours do the rest.
    static std::shared_ptr<Material> plain();

    /// A copy for one renderer to change; its name ends in " (Instance)".
    std::shared_ptr<Material> instance() const {
        auto copy = std::make_shared<Material>(*this);
        copy->name += " (Instance)";
        return copy;
    }

    bool seeThrough() const { return blend == Blend::transparent || blend == Blend::additive; }
    /// Lower queues are drawn first.
    int drawQueue() const { return queue.value_or(seeThrough() ? transparentQueue : opaqueQueue); }
    float number(std::string_view key, float fallback = 0) const {
        const auto found = numbers.find(key);
        return found == numbers.end() ? fallback : found->second;
    }

    /// The name by which scenes know `texture`, the one texture that the shaders here sample.
    static constexpr std::string_view mainTexture = "_MainTex";
    /// The offset of the texture of that name: `offset` for the main one. Others keep theirs for whoever
    /// reads them, and start at zero.
    Vec2 textureOffset(std::string_view textureName) const;
    void setTextureOffset(std::string_view textureName, Vec2 value);

    std::string name;
    Color color{1, 1, 1, 1};
    Color emission{0, 0, 0, 1};                 ///< Added to the light that falls on it.
    std::shared_ptr<Texture> texture;           ///< May be null. Sampled at uv * tiling + offset, repeating.
    std::shared_ptr<RenderTexture> reflection;  ///< What water mirrors; without it, only the sky's colours.
    Vec2 tiling{1};
    Vec2 offset{0};
    Blend blend = Blend::opaque;
    Shader shader = Shader::lit;
    bool fogged = true;
    bool twoSided = false;
    float gloss = 0;                                        ///< Strength of the sun's highlight, 0 to 1.
    std::optional<int> queue;                               ///< Overrides the queue that the blend implies.
    std::map<std::string, float, std::less<>> numbers;      ///< Settings of special effects, by name.
    std::map<std::string, Vec2, std::less<>> otherOffsets;  ///< See `textureOffset`.
};

}  // namespace ridgerun

#pragma once

#include <functional>
#include <vector>

#include "platform/render/Texture.h"

namespace ridgerun {

struct Element;

/// A `<picture>`: layers of colour, noise, other pictures and views of models, from the back to the front.
/// Making a recipe checks its layers; the work, which includes building the models, is done by `paint`.
class Recipe {
public:
    explicit Recipe(const Element& picture);

    glm::ivec2 size() const { return pixels; }
    Image paint() const;

private:
    glm::ivec2 pixels;
    std::vector<std::function<void(Image&)>> layers;
};

}  // namespace ridgerun

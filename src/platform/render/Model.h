#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace ridgerun {

struct Element;

/// Something to draw: one mesh for each material. Loaded models are shared, and are not to be changed.
/// See docs/models.md for the files.
struct Model {
    struct Part {
        std::shared_ptr<Material> material;  ///< Never null.
        Mesh mesh;
    };

    /// The model `content/models/<path>.xml`. Parameters may follow the path: "props/Cactus; height=3".
    /// Null if there is none.
    static std::shared_ptr<Model> load(std::string_view path);
    /// From the shapes that are the children of `element`, whose markup has been expanded.
    static std::shared_ptr<Model> fromElement(const Element& element);

    /// The mesh of that material, which is added if the model has none yet.
    Mesh& meshOf(const std::shared_ptr<Material>& material);
    /// The place of that name in `bones`, where it is added if it is new.
    std::uint8_t boneNumber(std::string_view name);
    /// Merges `other` in, material by material.
    void append(const Model& other, const Mat4& matrix = Mat4{1});

    /// Measured on each call.
    Bounds bounds() const;
    std::size_t triangleCount() const;

    std::vector<Part> parts;
    std::vector<std::string> bones;  ///< Names of the objects that bend it; empty for a rigid model.
};

}  // namespace ridgerun

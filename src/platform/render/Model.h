#pragma once

#include <functional>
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

    /// An object that bends the model, and where its origin lies in the model as it was built, unturned.
    struct Bone {
        std::string name;
        Vec3 rest{0};
    };

    /// The model `content/models/<path>.xml`. Parameters may follow the path: "props/Cactus; height=3".
    /// Null if there is none.
    static std::shared_ptr<Model> load(std::string_view path);
    static bool exists(std::string_view path);
    /// From the shapes that are the children of `element`, whose markup has been expanded.
    static std::shared_ptr<Model> fromElement(const Element& element);
    /// What `build` makes of an empty model, shared by every caller that gives the same `recipe`, so that
    /// things built alike keep one copy of their meshes. `recipe` must hold all that the model is made from.
    static std::shared_ptr<Model> built(const std::string& recipe, const std::function<void(Model&)>& build);

    /// The mesh of that material, which is added if the model has none yet.
    Mesh& meshOf(const std::shared_ptr<Material>& material);
    /// Merges `other` in, material by material. Its bones are not taken over.
    void append(const Model& other, const Mat4& matrix = Mat4{1});
    /// Gives back the spare room that appending leaves in the arrays, for a model that is done.
    void trim();

    /// Measured on each call.
    Bounds bounds() const;
    std::size_t triangleCount() const;

    std::vector<Part> parts;
    std::vector<Bone> bones;  ///< Empty for a rigid model.
};

}  // namespace ridgerun

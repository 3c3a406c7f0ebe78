#pragma once

#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Model.h"

namespace ridgerun {

/// A large model cut into slices along x, so that a camera draws only those it sees.
class Chunks {
public:
    explicit Chunks(float width) : width(width) {}

    /// Adds a mesh whole if it is small, else triangle by triangle.
    void add(const Mesh& mesh, const std::shared_ptr<Material>& material, const Mat4& matrix);
    void add(const Model& model, const Mat4& matrix);
    void submit(DrawList& list, const Mat4& pose) const;

private:
    Model& sliceAt(float x);

    float width;
    std::map<int, Model> slices;
};

/// Merges the renderers of this object and of those below it into a few meshes, when they are first drawn.
/// From then on they move, show and hide only with this object. A branch that has a behaviour or an inactive
/// object at its top is left alone, and so is a renderer with a material of its own.
class StaticGeometry final : public Drawable {
public:
    static void describe(Schema<StaticGeometry>& schema);
    void submit(DrawList& list) override;

    float chunkWidth = 20;

private:
    void merge(Object& branch, const Mat4& worldToLocal);

    std::optional<Chunks> chunks;
};

}  // namespace ridgerun

#pragma once

#include <map>

#include "platform/render/Model.h"

namespace ridgerun {

struct DrawList;

/// A long model cut into slices along x, so that a camera draws only those it sees.
class Chunks {
public:
    explicit Chunks(float width) : width(width) {}

    /// Adds a mesh whole if it is short, else triangle by triangle.
    void add(const Mesh& mesh, const std::shared_ptr<Material>& material, const Mat4& matrix = Mat4{1});

    /// Once all is added.
    void trim();
    void submit(DrawList& list, const Mat4& pose) const;
    /// The slices as one model with a part for each material of each slice, which a camera also draws only
    /// in part. For slices that are done.
    Model toModel() &&;

private:
    Model& sliceAt(float x);

    float width;
    std::map<int, Model> slices;
};

}  // namespace ridgerun

#pragma once

#include <optional>

#include "platform/render/Drawable.h"
#include "platform/render/terrain/Chunks.h"

namespace ridgerun {

/// Merges the renderers of this object and of those below it into a few meshes, when they are first drawn.
/// From then on they move, show and hide only with this object. A branch that has a behaviour or an inactive
/// object at its top is left alone, and so is a renderer with a material of its own.
class StaticGeometry final : public Drawable {
public:
    static void describe(Schema<StaticGeometry>& schema);
    void prepare() override;
    void submit(DrawList& list) override;

    float chunkWidth = 20;

private:
    void merge(Object& branch, const Mat4& worldToLocal);

    std::optional<Chunks> chunks;
};

}  // namespace ridgerun

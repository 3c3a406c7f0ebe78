#pragma once

#include <vector>

#include "platform/render/Renderer.h"

namespace ridgerun {

/// A renderer whose model bends with its bones: the objects of the same names under `skeleton`.
class Skin final : public Renderer {
public:
    static void describe(Schema<Skin>& schema);

    /// The model as the bones hold it now, in this object's space.
    const Model& posed();

    void submit(DrawList& list) override;

    Ref<Object> skeleton;  ///< The parent, unless it is set.

private:
    void findBones();
    /// What each bone does to the vertices that it carries.
    std::vector<Mat4> boneMoves() const;

    std::shared_ptr<Model> source;  ///< The model that `bones` and `bent` were made for.
    std::vector<Ref<Object>> bones;
    std::vector<Mat4> lastMoves;
    Model bent;
};

}  // namespace ridgerun

#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace ridgerun {

struct Material;
struct Mesh;
struct Model;

/// What one camera is to draw. Meshes and materials are borrowed until the next call of `submit`.
struct DrawList {
    struct Item {
        const Mesh* mesh;
        const Material* material;
        Mat4 pose;
        int layer;
        bool takesShadows;
    };

    void add(const Mesh& mesh, const Material& material, const Mat4& pose) {
        items.push_back({&mesh, &material, pose, layer, takesShadows});
    }
    void add(const Model& model, const Mat4& pose);

    Mat4 cameraPose{1};
    int layer = 0;  ///< These two hold for the items added next; they are set before each `submit`.
    bool takesShadows = true;
    std::vector<Item> items;
};

/// Anything that cameras draw while it is enabled. Drawing may be skipped, so it never changes the game.
class Drawable : public Component {
public:
    /// Called once a frame for each camera that sees the object's layer.
    virtual void submit(DrawList& list) = 0;
};

namespace render {

/// Where to draw an object: its local-to-world matrix, blended between the last two ticks.
Mat4 drawnPose(const Object& object);

/// Game time, blended in the same way.
float drawnTime();

}  // namespace render
}  // namespace ridgerun

#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Roster.h"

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
        const Object* object;
    };

    void add(const Mesh& mesh, const Material& material, const Mat4& pose) {
        items.push_back({&mesh, &material, pose, object});
    }
    void add(const Model& model, const Mat4& pose);

    Mat4 cameraPose{1};
    const Object* object = nullptr;  ///< Whose items are being added.
    std::vector<Item> items;
};

/// Anything that cameras draw while it is enabled. Drawing may be skipped, so it never changes the game.
class Drawable : public Component {
public:
    static Roster<Drawable>& live();

    /// Called once in each drawn frame, on all drawables, before any `submit`.
    virtual void prepare() {}
    /// Called once a frame for each camera that sees the object's layer.
    virtual void submit(DrawList& list) = 0;

protected:
    void onEnable() override { live().add(*this); }
    void onDisable() override { live().remove(*this); }
};

namespace render {

/// How far drawing has come from the state before the last tick (0) to the present one (1).
void setBlend(float blend);

/// Where to draw an object: its local-to-world matrix, blended between the last two ticks.
Mat4 drawnPose(const Object& object);

/// Game time, blended in the same way.
float drawnTime();

}  // namespace render
}  // namespace ridgerun

#pragma once

#include "platform/base/Math.h"
#include "platform/render/Mesh.h"

namespace ridgerun {

class Camera;

/// A camera as it stands for one drawn frame.
struct View {
    /// For a mirror's camera, its source's view turned over in the glass.
    static View of(const Camera& camera);

    /// False only if the box lies wholly outside.
    bool mayShow(const Bounds& bounds) const;

    Mat4 pose{1};  ///< Of the camera itself, not mirrored.
    Vec3 eye{0};
    Mat4 worldToClip{1};
    Mat4 skyToClip{1};  ///< Takes directions: no travel, and always in perspective.
    Vec2 pixels{1};
    bool inverted = false;
};

}  // namespace ridgerun

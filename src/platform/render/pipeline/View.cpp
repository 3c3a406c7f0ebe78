/*
 * Turns a camera into the matrices a frame is drawn with, and tests boxes against them. With a
 * mirror that has a source, the pose, projection and sky come from the source camera, while the
 * size in pixels and the culling flag stay those of the camera given. The reflection has to enter
 * `worldToView` before the glass plane, the eye and the sky are derived from it.
 */
#include "platform/render/pipeline/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Drawable.h"
#include "platform/render/pipeline/Uploads.h"

namespace ridgerun {
namespace {

Mat4 withoutScale(Mat4 pose) {
    for (int axis = 0; axis < 3; ++axis) pose[axis] = glm::normalize(pose[axis]);
    return pose;
}

/// Planes are (normal, offset), with dot(plane, (point, 1)) = 0 on them.
Mat4 reflectionIn(Vec4 plane) { return Mat4{1} - 2.f * glm::outerProduct(Vec4(Vec3(plane), 0), plane); }

/// Moves the near plane onto `plane`, given in view space, so that nothing behind a mirror is drawn.
Mat4 clippedAt(const Mat4& projection, Vec4 plane) {
    // Rows 2 and 3 will add up to a multiple of `plane`, so a point on it gets z = -w, the near
    // limit. The factor 2 gives the far corner z = w, which keeps it on the far limit.
    const Vec4 farCorner = glm::inverse(projection) * Vec4(glm::sign(plane.x), glm::sign(plane.y), 1, 1);
    const Vec4 scaled = plane * (2 / glm::dot(plane, farCorner));
    return glm::row(projection, 2, scaled - glm::row(projection, 3));
}

}  // namespace

View View::of(const Camera& camera) {
    const bool mirrored = camera.mirror && camera.mirror->source;
    const Camera& source = mirrored ? *camera.mirror->source : camera;

    View view;
    view.pose = withoutScale(render::drawnPose(source.object()));
    view.pixels = camera.target ? Vec2(static_cast<float>(uploads::sideOf(*camera.target))) : display::size();
    view.inverted = camera.invertCulling;

    Mat4 worldToView = glm::inverse(view.pose);
    Mat4 projection = source.projectionMatrix();
    if (mirrored) {
        const Vec4 glass(camera.mirror->normal, -glm::dot(camera.mirror->normal, camera.mirror->point));
        worldToView *= reflectionIn(glass);
        projection = clippedAt(projection, glm::transpose(glm::inverse(worldToView)) * glass);
    }
    view.eye = glm::inverse(worldToView)[3];
    view.worldToClip = projection * worldToView;
    view.skyToClip = glm::perspectiveLH_NO(glm::radians(source.verticalView()), source.aspect(), 0.1f, 10.f) *
                     Mat4(glm::mat3(worldToView));
    return view;
}

bool View::mayShow(const Bounds& bounds) const {
    const Vec4 centre(bounds.centre(), 1);
    const Vec3 half = bounds.size() / 2.f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            // For the first axis this is w - x, then w + x, negative beyond that side. The half
            // size adds what the box's most inward corner gains over its centre. A box beyond a
            // corner of the view may fail no single plane and still pass.
            const Vec4 plane = glm::row(worldToClip, 3) + side * glm::row(worldToClip, axis);
            if (glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) < 0) return false;
        }
    }
    return true;
}

}  // namespace ridgerun

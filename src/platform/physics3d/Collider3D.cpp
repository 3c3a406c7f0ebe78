/*
 * Turns a collider's settings and its object's scale into world bounds and, on request, a Bullet
 * shape. Box, sphere and capsule build their shape from their own boundsAt, so the two agree and
 * share the same size limits. A mesh collider measures its model instead and gets its shape
 * through physics3d::sharedShape. What has been worked out is cached in the fitting, when there is
 * one, and refit discards it.
 */
#include "platform/physics3d/Collider3D.h"

#include "platform/physics3d/Fitting3D.h"
#include "platform/physics3d/MeshShapes.h"
#include "platform/physics3d/World3D.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<BoxCollider3D> box{"BoxCollider3D"};
const Registration<SphereCollider3D> sphere{"SphereCollider3D"};
const Registration<CapsuleCollider3D> capsule{"CapsuleCollider3D"};
const Registration<MeshCollider3D> mesh{"MeshCollider3D"};

/// A box with those half sizes, kept to what the solver can bear.
Bounds around(Vec3 half) {
    // Negative sizes and mirrored scales count by magnitude: size 1 at scale -3 gives a half size
    // of 1.5. One NaN or infinite part shrinks the whole box to the minimum.
    half = isFinite(half) ? glm::clamp(glm::abs(half), 0.002f, 1e5f) : Vec3{0.002f};
    return {-half, half};
}

float largest(Vec3 scale) { return std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}); }

}  // namespace

Collider3D::Collider3D() = default;
Collider3D::~Collider3D() = default;

void Collider3D::describe(Schema<Collider3D>& schema) {
    schema.inherit<Collider>().field("offset", &Collider3D::offset);
}

void Collider3D::refit() {
    if (!fitting) return;
    // The fitting compares only scale and convexity, so without this it would go on handing out
    // the shape of the old size.
    fitting->forgetShape();
    fitting->stale = true;
}

Bounds Collider3D::bounds() const {
    // Rays ask this of every collider.
    const unsigned version = object().transformVersion();
    // A new size or offset does not change the transform version, so refit must follow it or the
    // old bounds are returned while the object stands still.
    if (fitting && fitting->placed && fitting->placed->version == version) return fitting->placed->bounds;
    // The scale is already in boundsAt and toWorld; the matrix takes a scale of 1 so that it is
    // not applied twice.
    const Bounds placed = boundsAt(object().scale())
                              .transformed(compose(object().toWorld(offset), object().rotation(), Vec3{1}));
    if (fitting) fitting->placed = {version, placed};
    return placed;
}

void Collider3D::onEnable() { World3D::get().add(*this); }
void Collider3D::onDisable() { World3D::get().remove(*this); }

void BoxCollider3D::describe(Schema<BoxCollider3D>& schema) {
    schema.inherit<Collider3D>().field("size", &BoxCollider3D::size);
}

Bounds BoxCollider3D::boundsAt(Vec3 scale) const { return around(size * scale / 2.0f); }

std::shared_ptr<btCollisionShape> BoxCollider3D::makeShape(Vec3 scale, bool) const {
    return std::make_unique<btBoxShape>(native(boundsAt(scale).max));
}

void SphereCollider3D::describe(Schema<SphereCollider3D>& schema) {
    schema.inherit<Collider3D>().field("radius", &SphereCollider3D::radius);
}

// A sphere stays round under uneven scale by following the largest axis: radius 0.5 at scale (1,
// 3, 2) becomes 1.5.
Bounds SphereCollider3D::boundsAt(Vec3 scale) const { return around(Vec3{radius * largest(scale)}); }

std::shared_ptr<btCollisionShape> SphereCollider3D::makeShape(Vec3 scale, bool) const {
    return std::make_unique<btSphereShape>(boundsAt(scale).max.x);
}

void CapsuleCollider3D::describe(Schema<CapsuleCollider3D>& schema) {
    schema.inherit<Collider3D>()
        .field("radius", &CapsuleCollider3D::radius)
        .field("length", &CapsuleCollider3D::length)
        .field("axis", &CapsuleCollider3D::axis);
}

Bounds CapsuleCollider3D::boundsAt(Vec3 scale) const {
    const int along = static_cast<int>(axis);
    // The exchange also zeroes the scale along the axis, so the radius below follows the other two
    // alone. Length 2 and radius 0.5 at scale (1, 3, 1) along y give a half length of 3 and a
    // radius of 0.5.
    const float halfLength = std::abs(length * std::exchange(scale[along], 0)) / 2;
    Vec3 half{std::abs(radius) * largest(scale)};
    // A length shorter than the diameter leaves a sphere.
    half[along] = std::max(half[along], halfLength);
    return around(half);
}

std::shared_ptr<btCollisionShape> CapsuleCollider3D::makeShape(Vec3 scale, bool) const {
    const Vec3 half = boundsAt(scale).max;
    // At least one of x and y lies across the axis, and the half size along it is never the
    // smaller, so this is the radius for all three axes.
    const float round = std::min(half.x, half.y);
    // Bullet wants the distance between the centres of the caps, not tip to tip: half sizes of 3
    // and 0.5 give 2 * 2.5 = 5.
    const float straight = 2 * (largest(half) - round);
    switch (axis) {
    case Axis::x: return std::make_unique<btCapsuleShapeX>(round, straight);
    case Axis::z: return std::make_unique<btCapsuleShapeZ>(round, straight);
    default: return std::make_unique<btCapsuleShape>(round, straight);
    }
}

void MeshCollider3D::describe(Schema<MeshCollider3D>& schema) {
    schema.inherit<Collider3D>()
        .property(
            "model", [](const MeshCollider3D& it) { return it.ownModel; }, &MeshCollider3D::setModel)
        .field("convex", &MeshCollider3D::convex);
}

void MeshCollider3D::setModel(std::shared_ptr<Model> model) {
    ownModel = std::move(model);
    // The measured bounds belong to the previous model.
    measured = {};
    refit();
}

void MeshCollider3D::setTriangles(const std::vector<Vec3>& corners, std::vector<std::uint32_t> indices) {
    // Shared shapes go by the model's identity, so a fresh model cannot be given the shape of
    // earlier triangles.
    auto model = std::make_shared<Model>();
    Mesh& triangles = model->meshOf(std::make_shared<Material>());
    for (const Vec3 corner : corners) triangles.vertices.push_back({.position = corner});
    triangles.indices = std::move(indices);
    setModel(std::move(model));
}

const std::shared_ptr<Model>& MeshCollider3D::source() const {
    // Gives the returned reference something lasting to refer to when there is no renderer.
    static const std::shared_ptr<Model> none;
    if (ownModel) return ownModel;
    const Ref<Renderer> renderer = object().get<Renderer>();
    return renderer ? renderer->model() : none;
}

Bounds MeshCollider3D::boundsAt(Vec3 scale) const {
    // With no model the bounds stay empty, and the next call looks again.
    if (measured.empty() && source()) measured = source()->bounds();
    return measured.transformed(compose({}, noRotation, scale));
}

std::shared_ptr<btCollisionShape> MeshCollider3D::makeShape(Vec3 scale, bool mustBeConvex) const {
    const std::shared_ptr<Model>& model = source();
    if (!model) return nullptr;
    const bool asHull = convex || mustBeConvex;
    // The key holds the outcome, not its cause, so a collider marked convex and one forced to be
    // convex share a hull.
    return physics3d::sharedShape(model, scale, asHull, [&] {
        return asHull ? physics3d::hullOf(*model, scale) : physics3d::surfaceOf(*model, scale);
    });
}

}  // namespace ridgerun

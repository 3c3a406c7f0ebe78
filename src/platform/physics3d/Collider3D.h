#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

class btCollisionShape;

namespace ridgerun {

class Fitting3D;
struct Model;

/// A solid in space, scaled with its object. It costs nothing until a ray or a falling body needs it.
class Collider3D : public Collider {
public:
    static void describe(Schema<Collider3D>& schema);

    Collider3D();
    ~Collider3D() override;

    void refit() final;

    /// In the world.
    Bounds bounds() const;

    Vec3 offset{};  ///< Of the shape's centre, in the object's own space.

private:
    friend class World3D;
    friend class Fitting3D;
    friend class Mount3D;

    void onEnable() final;
    void onDisable() final;
    /// Round the shape's centre, along the object's axes.
    virtual Bounds boundsAt(Vec3 scale) const = 0;
    /// Null when there is nothing to make it from.
    virtual std::shared_ptr<btCollisionShape> makeShape(Vec3 scale, bool mustBeConvex) const = 0;

    std::unique_ptr<Fitting3D> fitting;  ///< While it is live.
};

class BoxCollider3D final : public Collider3D {
public:
    static void describe(Schema<BoxCollider3D>& schema);

    Vec3 size{1};

private:
    Bounds boundsAt(Vec3 scale) const override;
    std::shared_ptr<btCollisionShape> makeShape(Vec3 scale, bool mustBeConvex) const override;
};

class SphereCollider3D final : public Collider3D {
public:
    static void describe(Schema<SphereCollider3D>& schema);

    float radius = 0.5f;

private:
    Bounds boundsAt(Vec3 scale) const override;
    std::shared_ptr<btCollisionShape> makeShape(Vec3 scale, bool mustBeConvex) const override;
};

class CapsuleCollider3D final : public Collider3D {
public:
    enum class Axis { x, y, z };
    friend constexpr std::string_view namesOf(Axis) { return "x y z"; }

    static void describe(Schema<CapsuleCollider3D>& schema);

    float radius = 0.5f;
    float length = 2;  ///< From tip to tip.
    Axis axis = Axis::y;

private:
    Bounds boundsAt(Vec3 scale) const override;
    std::shared_ptr<btCollisionShape> makeShape(Vec3 scale, bool mustBeConvex) const override;
};

/// The triangles of a model. As a trigger or on a dynamic body it is their convex hull.
class MeshCollider3D final : public Collider3D {
public:
    static void describe(Schema<MeshCollider3D>& schema);

    /// Until one is set, it takes that of its object's renderer.
    void setModel(std::shared_ptr<Model> model);
    /// `indices` holds three to a triangle.
    void setTriangles(const std::vector<Vec3>& corners, std::vector<std::uint32_t> indices);

    bool convex = false;

private:
    const std::shared_ptr<Model>& source() const;
    Bounds boundsAt(Vec3 scale) const override;
    std::shared_ptr<btCollisionShape> makeShape(Vec3 scale, bool mustBeConvex) const override;

    std::shared_ptr<Model> ownModel;
    mutable Bounds measured;  ///< Empty until it is first needed.
};

}  // namespace ridgerun

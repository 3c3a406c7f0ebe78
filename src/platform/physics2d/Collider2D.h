#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics2d/ConvexPieces.h"

namespace ridgerun {

/// A solid area of the x-y plane: its shape as the object's whole transform casts it along z.
class Collider2D : public Collider {
public:
    static void describe(Schema<Collider2D>& schema);

    Collider2D();
    ~Collider2D() override;

    void refit() final;

    /// The objects of the triggers that it overlaps. Unlike contacts, this needs no dynamic body.
    std::vector<Ref<Object>> overlappedTriggers() const;

    /// In the object's own space, before `offset`: a circle round the origin, or outlines.
    struct Shape {
        float radius = 0;
        std::vector<Outline> outlines{};
    };
    virtual Shape shape() const = 0;

    Vec2 offset{};

private:
    friend class World2D;
    friend class Fitting2D;

    void onEnable() final;
    void onDisable() final;

    std::unique_ptr<class Fitting2D> fitting;  ///< While it is live.
};

class BoxCollider2D final : public Collider2D {
public:
    static void describe(Schema<BoxCollider2D>& schema);
    Shape shape() const override;

    Vec2 size{1};
};

class CircleCollider2D final : public Collider2D {
public:
    static void describe(Schema<CircleCollider2D>& schema);
    Shape shape() const override { return {.radius = radius}; }

    float radius = 0.5f;
};

/// Any number of convex or concave outlines. Content gives one as `points="0 0, 4 0, 4 2"`, or several as
/// `<outlines>` elements.
class PolygonCollider2D final : public Collider2D {
public:
    static void describe(Schema<PolygonCollider2D>& schema);
    Shape shape() const override { return {.outlines = all}; }

    const std::vector<Outline>& outlines() const { return all; }
    void setOutlines(std::vector<Outline> outlines);

private:
    std::vector<Outline> all;
};

}  // namespace ridgerun

#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Tintable.h"

namespace ridgerun {

class SpriteBatch;

/// Something drawn in its object's area. An object may carry several; they are drawn in order.
class Graphic : public Component, public Tintable {
public:
    static void describe(Schema<Graphic>& schema);

    /// A fade works on `opacity`, so what is translucent by design is so again afterwards.
    Color tint() const override { return {color.r, color.g, color.b, opacity}; }
    void setTint(Color tint) override;

    virtual void draw(SpriteBatch& batch, Rect area) const = 0;

    Color color{1, 1, 1, 1};
    float opacity = 1;
    bool blocksTouches = false;  ///< Panels and pictures do, unless told otherwise.
};

/// A component with this interface decides where the graphics of its object take touches.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

protected:
    ~RaycastFilter() = default;
};

}  // namespace ridgerun

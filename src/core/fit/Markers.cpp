#include "platform/scene/Schema.h"
#include "platform/ui/Graphic.h"

/// Components that act by being there.
namespace ridgerun {
namespace {

/// Lets touches through its object to what lies behind.
class GraphicIgnoreRaycast final : public Component, public RaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2) const override { return false; }
};

/// Marks a button that is fitted to the screen; it does nothing itself.
class Scalingbuttons final : public Component {};

const Registration<GraphicIgnoreRaycast> ignoreRaycast{"GraphicIgnoreRaycast"};
const Registration<Scalingbuttons> scalingButtons{"Scalingbuttons"};

}  // namespace
}  // namespace ridgerun

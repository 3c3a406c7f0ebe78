#pragma once

#include <string>

#include "gameplay/track/TrackPlan.h"
#include "platform/scene/Component.h"

namespace ridgerun {

class Builder;

/// Something to ride on, written as a path: a whole level, or one plank of a trap. The one path gives its
/// object a look, a 2D collider and a 3D collider, so what is seen is what is ridden. See docs/levels.md.
class Track final : public Component {
public:
    static void describe(Schema<Track>& schema);

    const TrackPlan& plan() const { return layout; }

private:
    void read(const Element& element, Builder& builder);
    void onCreate() override;
    /// `recipe` says all that the track is built from, and `below` is how far down its floor lies.
    void addLooks(const std::string& recipe, float below);
    void addColliders(const std::string& recipe, float below);

    Vec2 from{};
    float angle = 0;
    std::string style = TrackPlan::Look{}.style;
    Supports supports = Supports::under;
    float floor = -7;  ///< The height in the world at which posts and cliffs end: just under the water.
    float friction = 0.9f;
    Ref<Object> solid;  ///< Gets the 2D collider in place of this object; it must stand in the same place.

    TrackPlan layout;
};

}  // namespace ridgerun

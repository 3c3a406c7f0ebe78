#pragma once

#include <memory>
#include <string>

#include "gameplay/track/TrackPlan.h"

namespace ridgerun {

struct Model;

/// How a stretch of track is built and what it looks like: `content/templates/track/styles/NAME.xml`.
class TrackStyle {
public:
    explicit TrackStyle(std::string_view name);

    /// Of the solid deck, across the track and down from the riding surface.
    float width() const { return recipe->get<float>("width"); }
    float depth() const { return recipe->get<float>("depth"); }
    /// Whether it is solid all the way down.
    bool isGround() const { return recipe->child("cliff") != nullptr; }

    /// Adds the stretch, with whatever holds it up down to the height `floor`.
    void dress(Model& model, const TrackPlan::Stretch& stretch, float floor) const;

private:
    std::shared_ptr<const Element> recipe;
};

}  // namespace ridgerun

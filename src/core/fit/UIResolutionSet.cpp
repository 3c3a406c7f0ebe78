/*
 * Measures the camera's aspect ratio against the design's when the component is created, and
 * publishes the quotient as the static Multiplier that other components read. It then applies the
 * object rules in list order, each reading a transform, changing the chosen axes and writing it
 * back. Without an orthographic camera it stops early: no rule runs and the statics keep what they
 * held before. On a screen of the design's own proportions the statics are set but the objects
 * stay as laid out.
 */
#include "core/fit/UIResolutionSet.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<UIResolutionSet> registration{"UIResolutionSet"};

/// Halves go to the even digit.
float roundToThousandths(float value) { return static_cast<float>(std::nearbyint(value * 1000.0) / 1000); }

Vec3 read(const Object& object, TransformProperty property) {
    switch (property) {
    case TransformProperty::POSITION: return object.position();
    case TransformProperty::ROTATION: return object.localEuler();
    default: return object.localScale();
    }
}

void write(Object& object, TransformProperty property, Vec3 value) {
    switch (property) {
    case TransformProperty::POSITION: return object.setPosition(value);
    case TransformProperty::ROTATION: return object.setLocalEuler(value);
    default: return object.setLocalScale(value);
    }
}

}  // namespace

void ObjectCustom::describe(Schema<ObjectCustom>& schema) {
    schema.field("MainObject", &ObjectCustom::MainObject)
        .field("transformPropery", &ObjectCustom::transformPropery)
        .field("direction", &ObjectCustom::direction)
        .field("Multiply", &ObjectCustom::Multiply);
}

void ObjectCustom::apply(float multiplier) const {
    // A direction's name spells its axes in the order in which they are changed.
    for (const char axis : toText(direction)) {
        Vec3 value = read(*MainObject, transformPropery);
        // The axis letters are consecutive, so X, Y and Z give the indices 0, 1 and 2; the
        // direction XZ changes component 0, then 2.
        float& component = value[axis - 'X'];
        const float stretched = component * multiplier;
        // The multiplier cancels out of the second term, which leaves component * (multiplier -
        // Multiply). For a component of 4, a multiplier of 1.25 and a Multiply of 0.5, stretched
        // is 5 and the result 5 - 0.8 * 2.5 = 3, the same as 4 * 0.75. The division needs a
        // multiplier other than 0.
        component = stretched + (-1 / multiplier) * (Multiply * stretched);
        write(*MainObject, transformPropery, value);
    }
}

void UIResolutionSet::describe(Schema<UIResolutionSet>& schema) {
    schema.field("UICamera", &UIResolutionSet::UICamera)
        .field("DefaultRes", &UIResolutionSet::DefaultRes)
        .field("UIObjects", &UIResolutionSet::UIObjects)
        .field("screenHeight", &UIResolutionSet::screenHeight)
        .field("screenWidth", &UIResolutionSet::screenWidth)
        .field("Multiplier", &Multiplier)
        .field("isDefaultResolution", &isDefaultResolution)
        .field("currentAspectRatio", &UIResolutionSet::currentAspectRatio)
        .field("defaultAspectRatio", &UIResolutionSet::defaultAspectRatio)
        .operation("newPosX", &UIResolutionSet::newPosX)
        .operation("newScaleValue", &UIResolutionSet::newScaleValue)
        .operation("checkScale", &UIResolutionSet::checkScale)
        .operation("checkPosition", &UIResolutionSet::checkPosition);
}

void UIResolutionSet::onCreate() {
    defaultAspectRatio = roundToThousandths(DefaultRes.x / DefaultRes.y);
    if (!findCamera()) return;

    currentAspectRatio = roundToThousandths(UICamera->aspect());
    // The orthographic size is half the view's height: a size of 5 gives a height of 10 and, at
    // 1.778, a width of 17.78.
    screenHeight = 2 * UICamera->orthographicSize;
    screenWidth = screenHeight * currentAspectRatio;
    // Exact comparison works because both ratios had the same rounding. 1280 by 720 and 1920 by
    // 1080 both give 1.778, but 1366 by 768 gives 1.779 and counts as different.
    isDefaultResolution = currentAspectRatio == defaultAspectRatio;
    Multiplier = currentAspectRatio / defaultAspectRatio;

    // Needed even though the multiplier is 1 here: a rule with a Multiply of 0.2 would still
    // shrink its component to 0.8 of its value.
    if (isDefaultResolution) return;
    for (const ObjectCustom& rule : UIObjects) rule.apply(Multiplier);
}

// A camera that is already assigned wins, and the tag is searched only when there is none. Either
// way it must be orthographic, since the caller derives the view's size from that.
bool UIResolutionSet::findCamera() {
    // By tag, because a camera further down the file is not live yet.
    if (const auto tagged = UICamera ? nullptr : scene::findTagged("MainCamera"))
        UICamera = tagged->get<Camera>();
    if (!UICamera) {
        log::debug("No Camera found with the tag MainCamera");
    } else if (!UICamera->orthographic) {
        log::debug("It works for only OrthoGraphic Cameras");
    }
    return UICamera && UICamera->orthographic;
}

}  // namespace ridgerun

#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Camera;

enum class TransformProperty { POSITION, ROTATION, SCALE };
constexpr std::string_view namesOf(TransformProperty) { return "POSITION ROTATION SCALE"; }

enum class Direction { X, Y, Z, XY, YZ, XZ, XYZ };
constexpr std::string_view namesOf(Direction) { return "X Y Z XY YZ XZ XYZ"; }

/// One rule of a `UIResolutionSet`: the named components are multiplied by `Multiplier - Multiply`.
struct ObjectCustom {
    static void describe(Schema<ObjectCustom>& schema);
    void apply(float multiplier) const;

    Ref<Object> MainObject;
    TransformProperty transformPropery =
        TransformProperty::POSITION;  ///< In the world; the others are local.
    Direction direction = Direction::X;
    float Multiply = 0;
};

/// Fits objects in front of an orthographic camera to a screen of other proportions than they were laid out
/// for.
class UIResolutionSet final : public Behaviour {
public:
    static void describe(Schema<UIResolutionSet>& schema);

    static float newPosX(float posX) { return Multiplier * posX; }
    static float newScaleValue(float scaleValue) { return Multiplier * scaleValue; }
    static Vec3 checkScale(Vec3 scale) { return scale * Vec3{*Multiplier, *Multiplier, 1}; }
    static Vec3 checkPosition(Vec3 position) { return position; }

    /// The screen's aspect ratio over the design's; 0 until one of these has run in this launch.
    static inline PerLaunch<float> Multiplier;
    static inline PerLaunch<bool> isDefaultResolution;

private:
    void onCreate() override;
    bool findCamera();

    Ref<Camera> UICamera;  ///< The main camera if empty.
    Vec2 DefaultRes{1280, 720};
    std::vector<ObjectCustom> UIObjects;

    float screenHeight = 0;  ///< In world units, like the width.
    float screenWidth = 0;
    float currentAspectRatio = 0;
    float defaultAspectRatio = 0;
};

}  // namespace ridgerun

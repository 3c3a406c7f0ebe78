#pragma once

#include <memory>

#include "platform/scene/Behaviour.h"

/// The controls of the scene that shows off the reflecting water.
namespace ridgerun {

class Light;
class MirrorReflection;
struct Material;

/// A frame counter, with sliders for the light and the water.
class FrameCount final : public Behaviour {
public:
    static void describe(Schema<FrameCount>& schema);

private:
    void onStart() override;
    void onUpdate() override;
    void onGui() override;
    void countFrames();

    Ref<Light> directLight;
    Ref<MirrorReflection> mirrorReflection;
    std::shared_ptr<Material> oceanMat;
    float frameCount = 0;  ///< Drawn frames a second.
    int lastFrameCount = 0;
    float intevalTime = 1;
    Color lightColor;
    float reflectionIntensity = 0.3f;
    float shoreLineIntensity = 4.8f;
    float alpha = 0.7f;
};

/// Flies with W, S, A and D and turns with the arrow keys.
class TempCameraMove final : public Behaviour {
public:
    static void describe(Schema<TempCameraMove>& schema);

private:
    void onUpdate() override;

    float speed = 200;
    float rotateSpeed = 40;
};

}  // namespace ridgerun

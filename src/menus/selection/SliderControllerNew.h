#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Lets a drag anywhere on the screen push the level strip, which coasts on and springs back from its ends.
class SliderControllerNew final : public Behaviour {
public:
    static void describe(Schema<SliderControllerNew>& schema);

    float place() const { return Slider->localPosition().x; }
    void moveTo(float x);

    static inline Ref<SliderControllerNew> Mee;

    bool isReady = false;
    bool onpress = false;
    float offset = 0;  ///< Half the distance that it moves in a frame.
    int maxRight = 0;
    float maxLeft = 0;

private:
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void followPointer();

    Ref<Object> Slider;
    Vec3 orignalPos{};
    float initx = 0;
    float ydiff = 0;  ///< How far the pointer moved in this frame: along x, despite the name.
};

}  // namespace ridgerun

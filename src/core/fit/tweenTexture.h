#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Makes the first object of its own name blink without end.
class tweenTexture final : public Behaviour {
public:
    static void describe(Schema<tweenTexture>& schema);

    static inline Ref<tweenTexture> mee;

private:
    void onStart() override;
    void tweenagain();
    void tweenagain2();
    /// `next` is sent to the object that fades.
    void fade(float alpha, float delay, std::string_view next);

    float moveto = 0;
    float actualPos = 0;
};

}  // namespace ridgerun

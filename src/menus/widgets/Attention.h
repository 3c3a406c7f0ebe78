#pragma once

#include <optional>

#include "platform/scene/Behaviour.h"
#include "platform/tween/Ease.h"

namespace ridgerun {

/// Makes its object swell and shrink for good.
class PingPong final : public Behaviour {
public:
    static void describe(Schema<PingPong>& schema);
    void TweenButton();

private:
    void onStart() override { after(startAfter, &PingPong::TweenButton); }
    void onEnable() override;

    float X = 1.3f;
    float Y = 1.3f;
    float time = 0.3f;  ///< Of half a pulse.
    Ease effectType = Ease::easeInQuad;
    float startAfter = 0;
    std::optional<Vec3> restingScale;  ///< Set once it pulses.
};

/// Makes a screen texture quiver for good. Its scales are a screen texture's: fractions of the screen
/// added to its size.
class Pingpong final : public Behaviour {
public:
    static void describe(Schema<Pingpong>& schema);
    void youBlink1();
    void youBlink2();
    /// Lets it settle.
    void OnComplete();

private:
    void onStart() override;
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Body2D;

/// A loose piece that a touch kicks away and removes, but only while it is armed. It starts disarmed and
/// never arms itself, so in a level it is simply pushed about.
class obj_desturb final : public Behaviour {
public:
    static void describe(Schema<obj_desturb>& schema);
    void playnextsnd() { playingSound = false; }

private:
    void onStart() override;
    void onCollisionEnter2D(const Contact& contact) override;
    bool isRoller() const;

    static inline PerLaunch<bool> playingSound;

    Ref<Body2D> myrigd;
    bool candestroy = false;      ///< Armed.
    bool MoveIndirection = true;  ///< It goes the way that it was hit, without a kick.
};

}  // namespace ridgerun

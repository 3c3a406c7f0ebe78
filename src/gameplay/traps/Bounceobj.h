#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Body2D;

/// A pad that throws the bike upwards when its zone fires.
class Bounceobj final : public Behaviour {
public:
    static void describe(Schema<Bounceobj>& schema);
    void Startnow();

private:
    void onStart() override;
    void Resetpos();

    Ref<Body2D> Myrigidbody;  ///< May be empty.
    Vec3 Initpos{};
    Ref<Object> Triggerobj;  ///< Carries the zone to re-arm; may be empty.
};

}  // namespace ridgerun

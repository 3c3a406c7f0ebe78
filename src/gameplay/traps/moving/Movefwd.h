#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Body2D;

/// A cart that drives itself along its rail once its zone has fired.
class Movefwd final : public Behaviour {
public:
    static void describe(Schema<Movefwd>& schema);
    void Startnow() { Isstart = true; }

private:
    void onStart() override;
    void onCollisionStay2D(const Contact& contact) override;

    Ref<Body2D> Rigidobj;
    float Speedmove = 5;  ///< An acceleration, along its own x axis.
    float Maxspeed = 5;
    bool Isstart = false;
};

}  // namespace ridgerun

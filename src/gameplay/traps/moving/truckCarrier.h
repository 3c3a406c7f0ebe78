#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A platform that shuts the bike in between two gates, carries it to a marker and lets it out.
class truckCarrier final : public Behaviour {
public:
    static void describe(Schema<truckCarrier>& schema);

private:
    void onTriggerEnter2D(const Contact& contact) override;
    void onUpdate() override;
    Routine delaytoMove();
    void arrive();
    void moveGate(Object& gate, float rise) const;
    Object& bikeSet() const { return *targetReference->parent()->parent(); }

    Ref<Object> backGate;
    Ref<Object> frontGate;
    Ref<Object> MoveObj;      ///< The platform.
    Ref<Object> targetObj;    ///< The ride ends past its x.
    float posToIncrease = 0;  ///< How far each gate moves.

    Ref<Object> targetReference;  ///< The wheel that started it.
    bool collidedOnce = false;
    bool canMove = false;
    int count = 0;  ///< Frames since the back gate shut.
    bool frontGateOpen = false;
};

}  // namespace ridgerun

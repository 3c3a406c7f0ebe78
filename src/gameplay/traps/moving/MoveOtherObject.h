#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A trigger that slides another object, once, when the bike enters.
class MoveOtherObject final : public Behaviour {
public:
    static void describe(Schema<MoveOtherObject>& schema);

private:
    void onTriggerEnter2D(const Contact& contact) override;

    Ref<Object> ObjToMove;
    float Xamount = 0;
    float Yamount = 0;
    int _delay = 0;       ///< Whole seconds.
    float timerr = 0.3f;  ///< How long the slide takes.
    bool colOnce = true;  ///< Still armed.
};

}  // namespace ridgerun

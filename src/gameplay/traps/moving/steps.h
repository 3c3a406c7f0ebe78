#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A solid that slides an object along x when it is first touched. It acts only if it is tagged "moveObj".
class steps final : public Behaviour {
public:
    static void describe(Schema<steps>& schema);

private:
    void onCollisionEnter2D(const Contact& contact) override;

    Ref<Object> objectToMove;
    float xPos = 0;       ///< How far.
    bool colOnce = true;  ///< Still armed.
};

}  // namespace ridgerun

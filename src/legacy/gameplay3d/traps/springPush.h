#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Body3D;

/// A deck that shoots ten units up at its first touch, and jolts the bike at every one.
class springPush final : public Behaviour {
public:
    static void describe(Schema<springPush>& schema);

private:
    void onCollisionEnter3D(const Contact& contact) override;
    void onTriggerEnter3D(const Contact& contact) override;

    bool colOnce = true;  ///< It has not gone up yet.
    Ref<Body3D> bikeBody;
    float force = 0;
    float Delay = 0;
    float totalTime = 0;
};

}  // namespace ridgerun

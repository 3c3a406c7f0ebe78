#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// When its zone fires it follows a path once, or hops and moves to a marker, which it may do several times.
class Moveinpath final : public Behaviour {
public:
    static void describe(Schema<Moveinpath>& schema);
    void Startnow();

private:
    void onStart() override;
    void stepToMarker();
    void Resettrigger();

    Ref<Object> Triggerobj;  ///< Carries the zone to re-arm; may be empty.
    float Timetofinish = 3;
    bool Ismove = false;     ///< It steps to `Pointmove` instead of following the path.
    std::string Pathstring;  ///< Names a `ScenePath`, whose points are in the parent's space.

    Ref<Object> Pointmove;
    float Heightvalue = 2;      ///< Of the hop, provided that the parent stands at height 0.
    std::vector<Vec3> Movepos;  ///< Only its length counts: the number of steps.
    int Count = 0;              ///< Steps after which it has re-armed its zone.
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// On the deck of a lift: starts its parent's `Loopmove` when the bike first touches it.
class enabellift final : public Behaviour {
public:
    static void describe(Schema<enabellift>& schema);

private:
    void onCollisionEnter3D(const Contact& contact) override;

    bool isactivate = false;
};

/// On the deck of a lift: puts its parent back ten seconds after the bike has left it.
class Disablelift final : public Behaviour {
public:
    static void describe(Schema<Disablelift>& schema);

private:
    void onStart() override { startpos = object().parent()->position(); }
    void onCollisionExit3D(const Contact& contact) override;
    Routine waitforreset();

    Vec3 startpos{};
};

}  // namespace ridgerun

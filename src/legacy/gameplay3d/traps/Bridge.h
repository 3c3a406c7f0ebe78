#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Template;

/// A section of a bridge that gives way once the rear wheel has left it, and is back a while later.
class Bridge final : public Behaviour {
public:
    static void describe(Schema<Bridge>& schema);

private:
    void onStart() override;
    void onCollisionExit3D(const Contact& contact) override;
    Routine waitforblast();
    void setFalling(bool falling);

    Vec3 startpos{};
    Vec3 effectpos{};
    Quat startrot = noRotation;
    Ref<Object> effect;  ///< Marks where the blast goes off.
    std::shared_ptr<Template> Blast;
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Roster.h"

namespace ridgerun {

/// Lets the renderers of this object and of those below it throw a shadow on whatever is under them.
/// Meant for the few things that the eye follows: each shadow draws its casters a second time.
class Shadow final : public Component {
public:
    static void describe(Schema<Shadow>& schema);
    static Roster<Shadow>& live();

    float strength = 0.55f;
    float reach = 14;  ///< How far below the casters it has faded away.

private:
    void onEnable() override { live().add(*this); }
    void onDisable() override { live().remove(*this); }
};

}  // namespace ridgerun

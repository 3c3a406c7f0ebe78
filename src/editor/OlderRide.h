#pragma once

#include <memory>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class ScreenText;
class Template;

/// Gives the older bike what it needs on a user level, for as long as it is there: its buttons, its clock,
/// pieces that are solid in 3D, and a finish. The current bike leaves when it comes.
class OlderRide final : public Behaviour {
public:
    static void describe(Schema<OlderRide>& schema);

private:
    void onStart() override;
    void onLateUpdate() override;

    void begin();
    void end();
    void followRide();

    std::shared_ptr<Template> fittings;  ///< Made at the end of the level; may be empty.
    int Score = 0;                       ///< What finishing is worth.
    Ref<ScreenText> clock;
    Ref<Object> fitted;
    bool isRiding = false;
};

}  // namespace ridgerun

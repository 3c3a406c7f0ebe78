#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Text;

/// Tells the player, over every scene, while their progress cannot be saved, and for a while after a
/// damaged file was replaced at the start of the launch. It takes no touches.
class SavingNotice final : public Behaviour {
public:
    static void describe(Schema<SavingNotice>& schema);

    /// Once a frame: makes the notice, from templates/clients/SavingNotice.xml, when there is first
    /// something to tell. It lasts for the launch.
    static void follow();

private:
    bool runsWhilePaused() const override { return true; }
    void onUpdate() override;

    Ref<Object> card;
    Ref<Text> label;
    float newsSeconds = 8;  ///< Unscaled.

    float newsShown = 0;
};

}  // namespace ridgerun

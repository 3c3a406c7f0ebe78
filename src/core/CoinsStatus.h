#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Text;

/// Keeps a label showing the coin count.
class CoinsStatus final : public Behaviour {
public:
    static void describe(Schema<CoinsStatus>& schema);
    void updateCoins();
    void Disable();

private:
    void onEnable() override;
    void onDisable() override { Disable(); }

    Ref<Text> txt;  ///< Left empty, the text on this object.
};

}  // namespace ridgerun

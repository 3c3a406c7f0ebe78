#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class ScreenTexture;

/// Sizes every screen texture below its object for this screen, each centred on its position.
class FixItFit final : public Behaviour {
public:
    /// One tagged "bg" fills the screen; any other keeps its share of a page 1280 wide.
    static void fit(ScreenTexture& texture);

private:
    void onStart() override;
};

}  // namespace ridgerun

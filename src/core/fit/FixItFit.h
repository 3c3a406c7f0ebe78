#pragma once

#include "core/fit/TextureFit.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

class ScreenTexture;

/// Sizes every screen texture below its object for this screen, each centred on its position.
class FixItFit : public Behaviour, public TextureFit {
public:
    static void describe(Schema<FixItFit>& schema);

protected:
    void onStart() override;
    /// A texture tagged "bg" fills the screen; any other keeps its share of a page 1280 wide.
    void resolutionIndependent();

private:
    std::vector<Ref<ScreenTexture>> allscreens;
};

}  // namespace ridgerun

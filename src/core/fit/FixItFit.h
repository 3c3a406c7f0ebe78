#pragma once

#include "core/fit/TextureFit.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

class ScreenTexture;

/// Sizes every screen texture below its object for this screen, each centred on its position.
class FixItFit final : public Behaviour, public TextureFit {
public:
    static void describe(Schema<FixItFit>& schema);

    /// One tagged "bg" fills the screen; any other keeps its share of a page 1280 wide.
    static void fit(ScreenTexture& texture) {
        TextureFit factors;
        fitBy(factors, texture);
    }

private:
    void onStart() override;
    static void fitBy(TextureFit& factors, ScreenTexture& texture);

    std::vector<Ref<ScreenTexture>> allscreens;
};

}  // namespace ridgerun

/*
 * Wires the buttons of the ad test scene straight to the member functions of the ad adapter. The
 * ad buttons share one template, which logs the press and runs its operation on the scene's
 * AdsDisplayCheck, so the page keeps no state.
 */
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "services/ads/AdsDisplayCheck.h"

namespace ridgerun {
namespace {

/// The buttons of the ad test scene, one for each thing that a network can be asked to do.
class AdsCheckSamplePage final : public Component {
public:
    static void describe(Schema<AdsCheckSamplePage>& schema) {
        schema.operation("Network1InterstitalLoad", &test<&AdAdapter::LoadNetwork1Interstitial>)
            .operation("Network1InterstitialShow", &test<&AdAdapter::ShowNetwork1Interstitial>)
            .operation("Network1RewardedShow", &test<&AdAdapter::ShowNetwork1RewardVideo>)
            .operation("Network1Validate", &test<&AdAdapter::ValidateIntegration>)
            .operation("Network2InterstitalLoad", &test<&AdAdapter::RequestNetwork2Interstitial>)
            .operation("Network2InterstitialShow", &test<&AdAdapter::ShowNetwork2Interstitial>)
            .operation("Network2RewardedlLoad", &test<&AdAdapter::RequestNetwork2RewardedVideo>)
            .operation("Network2RewardedShow", &test<&AdAdapter::ShowNetwork2RewardedVideo>)
            .operation("Network3InterstitalShow", &test<&AdAdapter::ShowNetwork3Ad>)
            .operation("Network3RewardedShow", &test<&AdAdapter::ShowNetwork3RewardedVideoAd>)
            .operation("BackClick", &BackClick);
    }

private:
    // With the operation as a template argument, each instance is a plain function without
    // parameters and can be registered just like BackClick. A virtual operation still reaches the
    // override in AdsDisplayCheck.
    template <void (AdAdapter::*operation)()>
    static void test() {
        log::debug("----- Ad test button");
        // Dereferenced without a test: the adapter must have run its onCreate before a button is
        // pressed.
        std::invoke(operation, *AdsDisplayCheck::instance);
    }

    static void BackClick() {
        log::debug("----- Ad test done");
        scene::load("MenuSample");
    }
};

const Registration<AdsCheckSamplePage> registration{"AdsCheckSamplePage"};

}  // namespace
}  // namespace ridgerun

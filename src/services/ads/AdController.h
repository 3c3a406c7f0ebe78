#pragma once

#include "services/ads/AdAdapter.h"

namespace ridgerun {

/// The game's ad adapter: when one network has nothing to show, it tries the others.
class AdController final : public AdAdapter {
public:
    static void describe(Schema<AdController>& schema);

    static inline Ref<AdController> instance;

private:
    void onCreate() override;
    void onNoInterstitial(Network network) override;
    void onNoVideo(Network network) override;
};

}  // namespace ridgerun

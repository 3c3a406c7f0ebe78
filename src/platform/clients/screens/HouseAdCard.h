#pragma once

#include <string>
#include <vector>

#include "platform/clients/screens/SystemScreen.h"

namespace ridgerun {

class Picture;
class Text;

/// What the device's ad networks show for an ad: a labelled card with a riding tip, which counts down
/// and can be skipped.
class HouseAdCard final : public SystemScreen {
public:
    enum class Kind { interstitial, video };

    static void describe(Schema<HouseAdCard>& schema);

    /// `onEnd` hears whether it ran to its end.
    void show(Kind what, int network, Callback<bool> onEnd);

private:
    void onUpdate() override;
    void showCountdown();

    Ref<Text> label;
    Ref<Text> tip;
    Ref<Text> countdown;
    Ref<Picture> progress;
    std::vector<std::string> tips;  ///< Shown in turn.
    float interstitialSeconds = 3;
    float videoSeconds = 5;

    Kind kind = Kind::interstitial;
    float length = 0;
    float elapsed = 0;
    std::size_t cardsShown = 0;
};

}  // namespace ridgerun

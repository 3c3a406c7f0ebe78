/*
 * Runs a timed card in place of an ad. Its show method sets the kind, length and texts and opens
 * the screen; onUpdate then counts up and accepts when the time is over, so only a card that ran
 * its full length ends that way.
 */
#include "platform/clients/screens/HouseAdCard.h"

#include <cmath>

#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {
const Registration<HouseAdCard> registration{"HouseAdCard"};
}

void HouseAdCard::describe(Schema<HouseAdCard>& schema) {
    schema.inherit<SystemScreen>()
        .field("label", &HouseAdCard::label)
        .field("tip", &HouseAdCard::tip)
        .field("countdown", &HouseAdCard::countdown)
        .field("progress", &HouseAdCard::progress)
        .field("tips", &HouseAdCard::tips)
        .field("interstitialSeconds", &HouseAdCard::interstitialSeconds)
        .field("videoSeconds", &HouseAdCard::videoSeconds);
}

void HouseAdCard::show(Kind what, int network, Callback<bool> onEnd) {
    kind = what;
    length = kind == Kind::video ? videoSeconds : interstitialSeconds;
    elapsed = 0;
    label->text = fmt::format("House {} from network {}", kind == Kind::video ? "video" : "ad", network);
    // The counter runs on across cards and wraps: with three tips, the fourth card shows the first
    // tip again. The check for an empty list also keeps the remainder from dividing by zero.
    if (!tips.empty()) tip->text = tips[cardsShown++ % tips.size()];
    showCountdown();
    open(std::move(onEnd));
}

void HouseAdCard::onUpdate() {
    elapsed += frame::step;
    if (elapsed >= length) return accept();
    showCountdown();
}

void HouseAdCard::showCountdown() {
    // Rounded up so that the last second reads 1 and not 0: with a length of 3 and 0.4 elapsed,
    // 2.6 is shown as 3. The length must be above zero, as the progress divides by it.
    const auto left = static_cast<int>(std::ceil(length - elapsed));
    countdown->text = fmt::format("{} in {}", kind == Kind::video ? "Reward" : "Closes", left);
    progress->fillAmount = elapsed / length;
}

}  // namespace ridgerun

/*
 * Writes the coin count into a text when the behaviour is enabled and again each time
 * `StoreManager` raises its event, until `Disable` runs.
 */
#include "core/CoinsStatus.h"

#include "core/StoreManager.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<CoinsStatus> registration{"CoinsStatus"};

}  // namespace

void CoinsStatus::describe(Schema<CoinsStatus>& schema) {
    schema.field("txt", &CoinsStatus::txt)
        .operation("updateCoins", &CoinsStatus::updateCoins)
        .operation("Disable", &CoinsStatus::Disable);
}

void CoinsStatus::onEnable() {
    StoreManager::coinsUpdatedEvent.add({this, &CoinsStatus::updateCoins});
    if (!txt) txt = object().get<Text>();
    // The event reports only later changes, so the present count has to be written here.
    updateCoins();
}

void CoinsStatus::Disable() { StoreManager::coinsUpdatedEvent.remove({this, &CoinsStatus::updateCoins}); }

void CoinsStatus::updateCoins() {
    if (txt) txt->text = std::to_string(StoreManager::GetCoins());
}

}  // namespace ridgerun

/*
 * Checks that the coin count lasts from launch to launch, may fall below zero, stops at the limits
 * of int and reaches the labels that are shown.
 */
#include "core/StoreManager.h"

#include "support/Launch.h"

namespace ridgerun {
namespace {

using Wallet = Launch;

TEST_F(Wallet, CountsOnFromWhatAnEarlierLaunchStored) {
    StoreManager::AddCoins(5000);
    relaunch();
    StoreManager::AddCoins(1000);
    play("expect setting:totalCoins_KN 6000");
    StoreManager::DeductCoins(10000);
    EXPECT_EQ(StoreManager::GetCoins(), -4000);
}

TEST_F(Wallet, StopsAtTheLimitsInsteadOfWrappingRound) {
    StoreManager::AddCoins(INT_MAX - 5);
    StoreManager::AddCoins(1000);
    EXPECT_EQ(StoreManager::GetCoins(), INT_MAX);
    // INT_MIN has no positive counterpart in int, so the amount cannot simply be negated and
    // added.
    StoreManager::DeductCoins(INT_MIN);
    EXPECT_EQ(StoreManager::GetCoins(), INT_MAX);
    // The steps are 0, -INT_MAX and then INT_MIN, where the third would have gone past the limit.
    for (int i = 0; i < 3; ++i) StoreManager::DeductCoins(INT_MAX);
    EXPECT_EQ(StoreManager::GetCoins(), INT_MIN);
}

TEST_F(Wallet, LabelsFollowTheCountWhileTheyAreShown) {
    Object& label = build(R"(<object name="Coins"><Text/><CoinsStatus/></object>)");
    StoreManager::AddCoins(12000);
    play("expect text:Coins 12000");
    label.setActive(false);
    StoreManager::DeductCoins(10000);
    play("expect text:Coins 12000");
    // A hidden label keeps its old text and catches up when it is shown again.
    label.setActive(true);
    play("expect text:Coins 2000");
}

}  // namespace
}  // namespace ridgerun

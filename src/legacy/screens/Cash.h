#pragma once

/// The older generation's wallet, which is apart from the coins, and what a run earns for it.
namespace ridgerun::cash {

constexpr int quickBonus = 3000;
constexpr int slowBonus = 1000;
constexpr int userLevelScore = 1500;
/// A result counts each flip point this many times.
constexpr int flipFactor = 10;

int balance();
/// Adds half of a run's total score, rounded down. The wallet stops at the limit of an int.
void creditRun(int totalScore);
/// False, and nothing is taken, if there is too little.
bool spend(int amount);

constexpr int timeBonus(int seconds, int targetSeconds) {
    return seconds <= targetSeconds ? quickBonus : slowBonus;
}
/// For a user level of length 1 to 3; any other length earns none. The target is a time as a whole, so that a
/// quicker ride never earns less than a slower one.
int timeBonusForLength(int seconds, int length);

}  // namespace ridgerun::cash

/*
 * Picks the equipped bike's set and dresses its rider on creation; in a race it also places the
 * opponent and moves two progress pointers in each frame. ShowBike must run before ShowChar, which
 * dresses the Bike that it picked. StartGame repeats ShowStart, which steps through the countdown
 * until it clears IsGamePaused and cancels itself. The equipped numbers and IsGamePaused are
 * static, so other classes can share them without a reference to this object.
 */
#include "gameplay/bike/BikeUpgrade.h"

#include <algorithm>

#include "core/loading.h"
#include "gameplay/bike/RBike.h"
#include "gameplay/bike/crash/CollisionTester2D.h"
#include "gameplay/bike/crash/RCollisionTester.h"
#include "gameplay/run/LevelsManager.h"
#include "menus/Menu_Kovrin.h"
#include "platform/render/Texture.h"
#include "platform/scene/Describe.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<BikeUpgrade> registration{"BikeUpgrade"};

constexpr std::string_view countdown[]{"1", "2", "3", "Go"};
constexpr int waitingDots = 3;

/// The item of that number, counted from 1, or the nearest that there is.
template <class Item>
const Item& numbered(const std::vector<Item>& items, int number) {
    // Of four items, 0 gives the first and 9 the last. The lower bound is applied last, so an
    // empty list asks for index 0 and at() throws.
    return items.at(
        static_cast<std::size_t>(std::max(1, std::min(number, static_cast<int>(items.size()))) - 1));
}

}  // namespace

void BikeUpgrade::describe(Schema<BikeUpgrade>& schema) {
    schema.field("current_bike", &current_bike)
        .field("current_jacket", &current_jacket)
        .field("current_pant", &current_pant)
        .field("current_helmet", &current_helmet)
        .field("IsGamePaused", &IsGamePaused);
    schema.field("bikes", &BikeUpgrade::bikes)
        .field("Bike", &BikeUpgrade::Bike)
        .field("OpponentBike", &BikeUpgrade::OpponentBike)
        .field("helmets", &BikeUpgrade::helmets)
        .field("jackets", &BikeUpgrade::jackets)
        .field("pants", &BikeUpgrade::pants);
    schema.field("Pause", &BikeUpgrade::Pause)
        .field("MultiPlayerMap", &BikeUpgrade::MultiPlayerMap)
        .field("PointerSelf", &BikeUpgrade::PointerSelf)
        .field("PointerOpponent", &BikeUpgrade::PointerOpponent)
        .field("StartPosition", &BikeUpgrade::StartPosition)
        .field("FinalPosition", &BikeUpgrade::FinalPosition)
        .field("distance", &BikeUpgrade::distance)
        .field("PointerToTravel", &BikeUpgrade::PointerToTravel)
        .field("StartText", &BikeUpgrade::StartText)
        .field("Instance", &Instance)
        .field("PointerInitialPosition", &BikeUpgrade::PointerInitialPosition)
        .field("count", &BikeUpgrade::count)
        .field("startVal", &BikeUpgrade::startVal);
    schema.operation("ShowBike", &BikeUpgrade::ShowBike)
        .operation("ShowChar", &BikeUpgrade::ShowChar)
        .operation("StartGame", &BikeUpgrade::StartGame)
        .operation("ShowStart", &BikeUpgrade::ShowStart)
        .operation("waitingAnim", &BikeUpgrade::waitingAnim);
    describeIdle(schema, {"SendPlayerInfo"});
}

void BikeUpgrade::onCreate() {
    Instance = this;
    ShowBike();
    ShowChar();
}

void BikeUpgrade::onStart() {
    // Taken once, as movePointer overwrites this local position and works out each new one from
    // the start.
    if (PointerSelf) PointerInitialPosition = PointerSelf->localPosition();
}

void BikeUpgrade::ShowBike() {
    // All go off first, so a second call after a change of current_bike leaves only the new one
    // shown.
    for (const Ref<Object>& bike : bikes) bike->setActive(false);
    Bike = numbered(bikes, current_bike);
    if (LevelsManager::mee && LevelsManager::mee->currentLvlObj)
        Bike->setPosition(LevelsManager::mee->currentLvlObj->BikeStartPos->position());

    if (Menu_Kovrin::IsMultiPlayer) {
        Pause->setActive(false);
        MultiPlayerMap->setActive(true);
        // Read after the bike has been moved to the level's start, since the opponent's place and
        // both pointers are worked out from it.
        StartPosition = Bike->position();
        distance = std::abs(StartPosition.x - FinalPosition.x);
        OpponentBike->setPosition({Vec2{StartPosition}, OpponentBike->position().z});
        OpponentBike->setActive(true);
    }
    // Both bikes pose the one rider in each step. The player's comes last, and so has the last word.
    Bike->setActive(true);
}

void BikeUpgrade::ShowChar() {
    if (Menu_Kovrin::IsMultiPlayer) {
        dress(*OpponentBike, current_bike, current_bike, current_bike);
        // Switched off through the whole tree, so that the opponent's bike doesn't run collision
        // testers of its own.
        for (const auto& tester : OpponentBike->allInTree<CollisionTester2D>()) tester->setEnabled(false);
        for (const auto& tester : OpponentBike->allInTree<RCollisionTester>()) tester->setEnabled(false);
    }
    log::error("show char {}", helmets.size());
    dress(*Bike, current_helmet, current_jacket, current_pant);
    // CharController pushes the hips of this bike, so it must be the player's and not the
    // opponent's.
    RBike::obj = Bike->getInTree<RBike>();
}

void BikeUpgrade::dress(Object& bikeSet, int helmet, int jacket, int pant) const {
    const Ref<DressedRider> rider = bikeSet.getInTree<DressedRider>();
    rider->SetHelmetTexture(numbered(helmets, helmet));
    rider->SetCharJacketTexture(numbered(jackets, jacket));
    rider->SetCharPantTexture(numbered(pants, pant));
}

void BikeUpgrade::onUpdate() {
    if (!Menu_Kovrin::IsMultiPlayer) return;
    movePointer(*PointerSelf, *Bike);
    movePointer(*PointerOpponent, *OpponentBike);
}

void BikeUpgrade::movePointer(Object& pointer, const Object& bikeSet) const {
    // The root of a set stays behind at the start; its frame is what moves.
    const Ref<TrialBike> bike = bikeSet.getInTree<TrialBike>();
    if (!bike) return;
    const float covered = std::abs(bike->object().position().x - StartPosition.x);
    // The test avoids a division by zero when start and finish share an x. With a distance of 300,
    // 75 covered gives 0.25, which puts the pointer 250 of its 1000 units along.
    const float progress = distance > 0 ? clamp01(covered / distance) : 0;
    // Both pointers count from the place where PointerSelf began, so they run along one line.
    pointer.setLocalPosition(PointerInitialPosition + progress * PointerToTravel * xAxis);
}

void BikeUpgrade::StartGame() {
    if (loading::Instance) loading::Instance->HandleActive(false);
    every(1, &BikeUpgrade::ShowStart, 1);
}

void BikeUpgrade::ShowStart() {
    // Otherwise waitingAnim could write over the countdown, as both use the same text.
    cancel(&BikeUpgrade::waitingAnim);
    StartText->align = spot::centre;
    tween::scaleFrom(StartText->object(), {.x = 3, .y = 3});
    // Four calls write 1, 2, 3 and Go; the fifth lifts the pause, hides the text and ends the
    // repeats, so Go stays up for one interval.
    if (startVal < std::ssize(countdown)) {
        StartText->text = countdown[startVal++];
        return;
    }
    IsGamePaused = false;
    StartText->object().setActive(false);
    cancel(&BikeUpgrade::ShowStart);
}

// Turns true with Go itself, one call of ShowStart before IsGamePaused is cleared.
bool BikeUpgrade::saidGo() const { return startVal >= std::ssize(countdown); }

void BikeUpgrade::waitingAnim() {
    // count runs 0, 1, 2 and back to 0, which shows one, two and three dots.
    StartText->text = "WAITING" + std::string(static_cast<std::size_t>(count) + 1, '.');
    count = (count + 1) % waitingDots;
}

}  // namespace ridgerun

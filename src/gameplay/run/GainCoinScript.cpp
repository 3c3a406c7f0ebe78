/*
 * Pays out once when either of two named colliders enters: effect and sound first, then removal of
 * the object, the info text and 1000 coins for the store.
 */
#include "gameplay/run/GainCoinScript.h"

#include "core/SoundManager.h"
#include "core/StoreManager.h"
#include "gameplay/run/GameEffectsControler.h"
#include "gameplay/run/InfoText.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<GainCoinScript> registration{"GainCoinScript"};

constexpr int worth = 1000;

}  // namespace

void GainCoinScript::onTriggerEnter2D(const Contact& contact) {
    if (taken || (contact.other.name != "HeadCollision" && contact.other.name != "StarCollider")) return;
    // Set before the rest, so if both colliders enter, the second one finds it taken and the
    // payment is 1000, not 2000.
    taken = true;

    GameEffectsControler::playAt(&GameEffectsControler::stareffparent, object().position() - yAxis);
    if (SoundManager::obj) SoundManager::obj->PlaySource2Clip(SoundManager::coin, 0);
    contact.own.get<Collider2D>()->setEnabled(false);
    object().destroy();
    if (InfoText::obj) InfoText::obj->ShowText();
    StoreManager::AddCoins(worth);
}

}  // namespace ridgerun

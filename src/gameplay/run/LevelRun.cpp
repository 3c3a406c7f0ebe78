/*
 * Supplies the sounds, score keeping, fireworks and summary that end a level. The derived class
 * sets `LvlScore` before it calls `storeScore`, and `celebrate` then starts the fireworks and the
 * delayed opening of the result page side by side.
 */
#include "gameplay/run/LevelRun.h"

#include "core/PlayerPrefManager.h"
#include "core/SoundManager.h"
#include "core/loading.h"
#include "gameplay/run/GameEffectsControler.h"
#include "menus/level/LevelComplte_Kovrin.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

// Tied to `fireworkGap`: three fireworks go up at 0, 0.5 and 1 second, so the page opens half a
// second after the last. More fireworks or a longer gap need a longer delay.
constexpr float resultPageDelay = 1.5f;
constexpr float fireworkGap = 0.5f;
constexpr float burstHeight = 3;
constexpr float winJingleDelay = 1;
constexpr float failJingleDelay = 0.5f;

}  // namespace

void LevelRun::describe(Schema<LevelRun>& schema) {
    schema.field("lvlCompleteScriptRef", &LevelRun::lvlCompleteScriptRef)
        .field("summaryTxts", &LevelRun::summaryTxts)
        .field("zpos", &LevelRun::zpos)
        .field("LvlScore", &LevelRun::LvlScore)
        .operation("GoHome", &LevelRun::GoHome);
}

void LevelRun::GoHome() { loading::LoadTheLevel("2GlidmorMenu"); }

void LevelRun::playFinishSounds() {
    if (!SoundManager::obj) return;
    SoundManager::obj->StopBgM();
    SoundManager::obj->PlaySource1Clip(SoundManager::winJingle, winJingleDelay);
    SoundManager::obj->PlaySource3Clip(SoundManager::fireworks, 0);
}

void LevelRun::playFailSounds() {
    if (!SoundManager::obj) return;
    SoundManager::obj->StopBgM();
    SoundManager::obj->PlaySource1Clip(SoundManager::failJingle, failJingleDelay);
    SoundManager::obj->stopBikeSound();
}

int LevelRun::storedTotalScore() { return PlayerPrefManager::getIntVal(PlayerPrefManager::totalScore, 0); }

// Reads and writes the persistent total, so each call adds `LvlScore` again; call it once for a
// completion.
int LevelRun::storeScore() const {
    const int total = storedTotalScore() + LvlScore;
    PlayerPrefManager::setIntVal(PlayerPrefManager::totalScore, total);
    return total;
}

void LevelRun::celebrate(Vec3 anchor) {
    lvlCompleteScriptRef->after(resultPageDelay, &LevelComplte_Kovrin::Open);
    run(fireworks(anchor));
    log::debug("--- totalLevelUnlocked{}",
               PlayerPrefManager::getIntVal(PlayerPrefManager::levelsUnlocked, 1));
}

Routine LevelRun::fireworks(Vec3 anchor) {
    const Ref<GameEffectsControler> effects = GameEffectsControler::instance;
    // The scene needs a `GameEffectsControler` with at least one particle system, as `at` throws
    // on an empty list. The burst stands 3 left of the anchor and 3 above it.
    scene::instantiate(effects->particleSystems.at(0), {.position = anchor + Vec3{-zpos[0], burstHeight, 0}});
    for (std::size_t i = 0; i < effects->EndParticleEffects.size(); ++i) {
        // Three effects use the first three offsets, so they stand 3, 1.5 and 0 left of the
        // anchor, at its own height.
        scene::instantiate(effects->EndParticleEffects[i], {.position = anchor - zpos[i] * xAxis});
        co_await seconds(fireworkGap);
    }
}

void LevelRun::showSummary(const std::array<std::string, 3>& lines) const {
    for (std::size_t i = 0; i < lines.size(); ++i) summaryTxts[i]->text = lines[i];
}

}  // namespace ridgerun

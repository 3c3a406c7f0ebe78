/*
 * Plays music and numbered effects through the audio sources of a scene, and publishes the manager
 * as `obj` on creation. Requests to play pass through `playMusic` or `playEffect`, which check the
 * mute flag and the number before they touch a source. The two flags are static and shared by all
 * managers, while the enabled and mute states belong to the sources, so the methods that switch
 * music or effects set both.
 */
#include "core/SoundManager.h"

#include "core/PlayerPrefManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"

namespace ridgerun {
namespace {

const Registration<SoundManager> registration{"SoundManager"};

// An empty reference is skipped, so switching works in a scene that leaves some sources
// unassigned.
void switchSource(const Ref<AudioSource>& source, bool on) {
    if (!source) return;
    source->setEnabled(on);
    source->mute = !on;
}

}  // namespace

void SoundManager::describe(Schema<SoundManager>& schema) {
    schema.field("MUSICSOURCE", &SoundManager::MUSICSOURCE)
        .field("bg_music_clip", &SoundManager::bg_music_clip)
        .field("SORUCE1", &SoundManager::SORUCE1)
        .field("SOURCE2", &SoundManager::SOURCE2)
        .field("SOURCE3", &SoundManager::SOURCE3)
        .field("SOURCE4", &SoundManager::SOURCE4)
        .field("source1clips", &SoundManager::source1clips)
        .field("source2clips", &SoundManager::source2clips)
        .field("source3clips", &SoundManager::source3clips)
        .field("source4clips", &SoundManager::source4clips)
        .field("clickClip", &SoundManager::clickClip)
        .field("PlayMusicDefault", &SoundManager::PlayMusicDefault)
        .field("PlayMusicLoop", &SoundManager::PlayMusicLoop)
        .field("bgMusicDelay", &SoundManager::bgMusicDelay)
        .field("ismutemusic", &ismutemusic)
        .field("ismutesound", &ismutesound)
        .field("obj", &obj)
        .operation("PlayBgM", &SoundManager::PlayBgM)
        .operation("PlayBgM2", &SoundManager::PlayBgM2)
        .operation("StopBgM", &SoundManager::StopBgM)
        .operation("EnableMusic", &SoundManager::EnableMusic)
        .operation("DisableMusic", &SoundManager::DisableMusic)
        .operation("EnableSounds", &SoundManager::EnableSounds)
        .operation("DisableSounds", &SoundManager::DisableSounds)
        .operation("PlaySource1Clip", &SoundManager::PlaySource1Clip)
        .operation("PlaySource2Clip", &SoundManager::PlaySource2Clip)
        .operation("PlaySource3Clip", &SoundManager::PlaySource3Clip)
        .operation("PlaySource4Clip", &SoundManager::PlaySource4Clip)
        .operation("playBikeSound", &SoundManager::playBikeSound)
        .operation("setPitch", &SoundManager::setPitch)
        .operation("stopBikeSound", &SoundManager::stopBikeSound)
        .operation("StopSource2", &SoundManager::StopSource2)
        .operation("IsSource2Playing", &SoundManager::IsSource2Playing);
}

void SoundManager::onCreate() {
    // The manager created last takes over from any earlier one.
    obj = this;
    // The handler captures nothing and looks up `obj` at each click, so it follows the current
    // manager and not the one that installed it. The flag is tested here because a click doesn't
    // go through `playEffect`.
    Button::setClickSound([] {
        if (obj && obj->SORUCE1 && !ismutesound) obj->SORUCE1->playOnce(obj->clickClip);
    });
    log::debug(" ismutemusic{} musicStats{}", log::flag(ismutemusic),
               PlayerPrefManager::getIntVal(PlayerPrefManager::musicKEY, 1));
    if (PlayMusicDefault) PlayBgM(PlayMusicLoop, bgMusicDelay);
}

void SoundManager::PlayBgM(bool sloop, float delay) { playMusic(0, sloop, delay); }

void SoundManager::PlayBgM2(bool sloop, float delay) { playMusic(1, sloop, delay); }

void SoundManager::playMusic(std::size_t number, bool loop, float delay) {
    // Source and clip share one number, so both lists have to reach it: with two sources and one
    // clip, number 1 plays nothing.
    if (ismutemusic || number >= MUSICSOURCE.size() || number >= bg_music_clip.size()) return;
    AudioSource& source = *MUSICSOURCE[number];
    source.clip = bg_music_clip[number];
    source.loop = loop;
    source.playAfter(delay);
}

void SoundManager::StopBgM() {
    // Stops the first source only; music that `PlayBgM2` started on the second plays on.
    if (!ismutemusic && !MUSICSOURCE.empty()) MUSICSOURCE.front()->stop();
}

void SoundManager::EnableMusic() {
    for (const auto& source : MUSICSOURCE) switchSource(source, true);
    // Has to be cleared before `PlayBgM`, which does nothing while the flag is set. The restart
    // loops without delay whatever `PlayMusicLoop` and `bgMusicDelay` say, and covers only number
    // 0.
    ismutemusic = false;
    PlayBgM(true, 0);
    log::debug("EnableMusic");
}

void SoundManager::DisableMusic() {
    log::debug("DisableMusic");
    ismutemusic = true;
    for (const auto& source : MUSICSOURCE) switchSource(source, false);
}

void SoundManager::EnableSounds() { switchEffects(true); }

void SoundManager::DisableSounds() { switchEffects(false); }

void SoundManager::switchEffects(bool on) {
    // The flag turns away later requests, and the loop below deals with the sources themselves.
    ismutesound = !on;
    for (const auto& source : {SORUCE1, SOURCE2, SOURCE3, SOURCE4}) switchSource(source, on);
}

bool SoundManager::playEffect(const Ref<AudioSource>& source, const Clips& clips, int number, float delay) {
    // `std::ssize` is signed, so the comparison with an int holds for negative numbers too. With
    // two clips, 0 and 1 play, while -1 and 2 return false and leave the source as it was.
    if (ismutesound || number < 0 || number >= std::ssize(clips)) return false;
    source->clip = clips[number];
    source->playAfter(delay);
    return true;
}

void SoundManager::PlaySource1Clip(int clipindex, float delayy) {
    playEffect(SORUCE1, source1clips, clipindex, delayy);
}

void SoundManager::PlaySource2Clip(int clipindex, float delayy) {
    playEffect(SOURCE2, source2clips, clipindex, delayy);
}

void SoundManager::PlaySource3Clip(int clipindex, float delayy, std::string_view) {
    playEffect(SOURCE3, source3clips, clipindex, delayy);
}

void SoundManager::PlaySource4Clip(int clipindex, float delayy) {
    // A clip in progress is left to finish, where `playBikeSound` would replace it. The loop
    // setting isn't touched here, so it stays as `playBikeSound` last left it.
    if (!SOURCE4->isPlaying()) playEffect(SOURCE4, source4clips, clipindex, delayy);
}

void SoundManager::playBikeSound(int clipindex, float delay, bool isloop) {
    // The loop setting changes only if the clip was accepted, so a refused call leaves source 4
    // unaltered.
    if (playEffect(SOURCE4, source4clips, clipindex, delay)) SOURCE4->loop = isloop;
}

void SoundManager::setPitch(float pitch) { SOURCE4->pitch = pitch; }

void SoundManager::stopBikeSound() {
    if (!ismutesound) SOURCE4->stop();
}

void SoundManager::StopSource2() {
    if (!ismutesound) SOURCE2->stop();
}

bool SoundManager::IsSource2Playing() const { return SOURCE2->isPlaying(); }

}  // namespace ridgerun

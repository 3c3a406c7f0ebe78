#pragma once

#include <memory>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Picture;
class SoundManager;
class Texture;

/// A button whose picture shows whether something is switched off. The choice lasts for the launch, and is
/// applied to the scene's `SoundManager` whenever the button appears.
class MuteButton : public Behaviour {
public:
    static void describe(Schema<MuteButton>& schema);
    void OnClick();

protected:
    using Switch = void (SoundManager::*)();
    MuteButton(bool& flag, Switch off, Switch on) : muted(flag), switchOff(off), switchOn(on) {}

private:
    void onEnable() override;
    void apply();

    bool& muted;
    Switch switchOff;
    Switch switchOn;
    Ref<Picture> thisImage;  ///< Empty on an older button, which is a screen texture.
    std::shared_ptr<Texture> muteTex;
    std::shared_ptr<Texture> unMuteTex;
};

class MuteMusic final : public MuteButton {
public:
    static void describe(Schema<MuteMusic>& schema);
    MuteMusic();

    static inline PerLaunch<bool> IsMute;
};

class MuteSounds final : public MuteButton {
public:
    static void describe(Schema<MuteSounds>& schema);
    MuteSounds();

    static inline PerLaunch<bool> IsMute;
};

}  // namespace ridgerun

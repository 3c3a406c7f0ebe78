/*
 * Flips a flag on each click, then calls the matching member function of the current
 * `SoundManager` and swaps the picture to suit. Both buttons share this path and differ only in
 * the flag and the pair of functions they hand to the base constructor.
 */
#include "core/MuteButtons.h"

#include "core/SoundManager.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Picture.h"

namespace ridgerun {
namespace {

const Registration<MuteMusic> muteMusicRegistration{"MuteMusic"};
const Registration<MuteSounds> muteSoundsRegistration{"MuteSounds"};

}  // namespace

void MuteButton::describe(Schema<MuteButton>& schema) {
    schema.field("muteTex", &MuteButton::muteTex)
        .field("unMuteTex", &MuteButton::unMuteTex)
        .field("thisImage", &MuteButton::thisImage)
        .operation("OnClick", &MuteButton::OnClick);
}

void MuteButton::onEnable() {
    thisImage = object().getInTree<Picture>();
    // Brings the scene's manager into line with the kept flag. For music that is on, this restarts
    // it, since `EnableMusic` plays from the beginning.
    apply();
}

void MuteButton::OnClick() {
    muted = !muted;
    apply();
}

void MuteButton::apply() {
    // Without a manager only the picture changes, and the flag waits for the next `apply` that
    // finds one.
    if (SoundManager::obj) std::invoke(muted ? switchOff : switchOn, *SoundManager::obj);
    (thisImage ? thisImage->texture : object().get<ScreenTexture>()->texture) = muted ? muteTex : unMuteTex;
}

MuteMusic::MuteMusic() : MuteButton(IsMute, &SoundManager::DisableMusic, &SoundManager::EnableMusic) {}

void MuteMusic::describe(Schema<MuteMusic>& schema) { schema.inherit<MuteButton>().field("IsMute", &IsMute); }

MuteSounds::MuteSounds() : MuteButton(IsMute, &SoundManager::DisableSounds, &SoundManager::EnableSounds) {}

void MuteSounds::describe(Schema<MuteSounds>& schema) {
    schema.inherit<MuteButton>().field("IsMute", &IsMute);
}

}  // namespace ridgerun

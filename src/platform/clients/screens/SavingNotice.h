#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/settings/SettingsStore.h"

namespace ridgerun {

class Text;

/// Tells the player, over every scene, while their progress cannot be saved, and for a while after something
/// happened to it. It takes no touches. The words are the content's, one field for each kind of trouble and
/// news; the folder follows a trouble's words on a line of its own, as it may be long.
class SavingNotice final : public Behaviour {
public:
    static void describe(Schema<SavingNotice>& schema);

    /// Once a frame: makes the notice, from templates/clients/SavingNotice.xml, when there is first
    /// something to tell. It lasts for the launch.
    static void follow();

private:
    bool runsWhilePaused() const override { return true; }
    void onUpdate() override;
    std::string wordsFor(SettingsStore::Trouble trouble) const;
    std::string wordsFor(SettingsStore::News news) const;

    Ref<Object> card;
    Ref<Text> label;
    float newsSeconds = 8;  ///< Unscaled.
    std::string cannotRead;
    std::string cannotWrite;
    std::string cannotLock;
    std::string restored;
    std::string startedAfresh;
    std::string changesDropped;

    SettingsStore::News newsTold = SettingsStore::News::none;
    float newsShown = 0;
};

}  // namespace ridgerun

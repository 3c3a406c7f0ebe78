#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Picture;
class Text;

/// The tile of a level made on this device: a draft can be edited, a published level played and shared.
class prevCreated final : public Behaviour {
public:
    static void describe(Schema<prevCreated>& schema);

    /// The level in the editor already has a code, and saves go there. The menu clears it.
    static inline PerLaunch<bool> lvledit;
    static inline PerLaunch<std::string> overwriteLevelName;  ///< That code.

    void PlayLevel();
    void EditLevel();
    void Share();
    /// The hit test of the older tile, whose buttons are screen textures.
    void clickcontrol(float x, float y);

    void showPublished(bool isPublished);

    std::string levelName;  ///< The level's code.
    Ref<Picture> createlvlGui;
    Ref<Text> totalPlays;
    std::string NameStringUname = "users";

private:
    void onStart() override;

    Ref<Object> playBtn;
    Ref<Object> editlvl;
    Ref<Object> published;
    Ref<Object> sharebtn;
    Ref<Text> createdlvlcode;
};

}  // namespace ridgerun

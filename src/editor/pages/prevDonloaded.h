#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Picture;
class Text;

/// The tile of a downloaded level.
class prevDonloaded final : public Behaviour {
public:
    static void describe(Schema<prevDonloaded>& schema);

    void PlayDLoadedLevel();
    /// The hit test of the older tile, whose button is a screen texture. It plays only once.
    void clickcontrol(float x, float y);

    std::string levelName;  ///< The level's code.
    Ref<Picture> myLvlGui;

private:
    void onStart() override;

    Ref<Object> playBtn;
    Ref<Text> downloadlvlcodetext;
    bool playactive = false;
};

}  // namespace ridgerun

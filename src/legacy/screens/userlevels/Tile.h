#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class ScreenText;
class ScreenTexture;
struct LVO;

/// The older tile of one online level.
class Tile final : public Behaviour {
public:
    static void describe(Schema<Tile>& schema);

    /// Fills the tile.
    void TimeMsg(const LVO& record);

private:
    void onStart() override;
    void onUpdate() override;
    /// Tests where the pointer is now, whatever position it is given.
    void clickcontrol(float x, float y);

    Ref<ScreenText> srNoTxt;
    Ref<ScreenText> levelName;
    Ref<ScreenText> playerName;
    Ref<ScreenText> playedCount;
    Ref<ScreenTexture> playBtn;
    std::string levelNameString;  ///< The level's code.
};

}  // namespace ridgerun

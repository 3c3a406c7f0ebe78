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
    void clickcontrol();

    Ref<ScreenText> srNoTxt;
    Ref<ScreenText> levelName;
    Ref<ScreenText> playerName;
    Ref<ScreenText> playedCount;
    Ref<ScreenTexture> playBtn;
    std::string levelNameString;  ///< The level's code.
};

}  // namespace ridgerun

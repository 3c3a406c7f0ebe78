#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class LevelSObject;
class SliderControllerNew;
class Texture;

/// The strip of level tiles, built for the selected world each time it appears. Its lengths are in the
/// space of its parent, whose scale makes them a size on the screen.
class LevelButtonsCreator_KN final : public Behaviour {
public:
    using Pictures = std::vector<std::shared_ptr<Texture>>;

    static void describe(Schema<LevelButtonsCreator_KN>& schema);
    /// Unlocks every tile.
    void RefreshTiles();
    /// Where the strip stands when that level is at the focus.
    float placeOf(int level) const { return -spaceBetween * static_cast<float>(level - 1); }

    static inline Ref<LevelButtonsCreator_KN> mee;

    float spaceBetween = 5;
    Pictures _sprits;  ///< One for each level of the world.

private:
    void onEnable() override;
    void onDisable() override { DestroyLevels(); }
    void CreateTiles(int total);
    void DestroyLevels();
    void focusOnProgress();

    Ref<SliderControllerNew> sliderScriptRef;
    Ref<LevelSObject> tile;  ///< Level 1, of which the others are copies.
    std::vector<Ref<LevelSObject>> lvlButtons;
    int total_W1 = 15;
    int total_W2 = 15;
    Pictures themsSkins;
    Pictures themsSkins_W2;
    std::vector<int> spritesOrder_W1{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5};
    std::vector<int> spritesOrder_W2{4, 4, 2, 3, 2, 2, 4, 2, 2, 6, 6, 0, 2, 1, 3, 5};
    float currentLevelDistance = 0;
};

}  // namespace ridgerun

#pragma once

#include "menus/MenuPage.h"

namespace ridgerun {

class UpgradeController_KN;

/// The showroom, the last stop before a level: its camera, its turning bike and its Play button.
/// `UpgradeController_KN` on the same object does the selling.
class UpgradePage_Kovrin final : public MenuPage {
public:
    static void describe(Schema<UpgradePage_Kovrin>& schema);

    UpgradePage_Kovrin() : MenuPage(150) {}

    void Open() override;
    void Close() override;
    void OpenLvlSelection();

    /// The Play button, which is the buy button while a locked item is on show.
    void GotoLevel();
    /// Starts the selected level with no look at the shop, as the daily challenge does.
    void GotoLvlFromWC();

    /// Brings the camera to the item of that category.
    void moveCamTo(int category);
    void SetBikesRotation();
    void AnimateBikeObject();

    static inline Ref<UpgradePage_Kovrin> instance;

private:
    void onCreate() override;
    void onEnable() override;
    void setShowroom(bool on);
    void hidebikeEffect();
    void completeAnim();

    Ref<MenuPage> lvlSelctionScript;
    Ref<UpgradeController_KN> upgradeCtrScriptRef;
    Ref<Object> upgradeCamPos, helmetPos, pantCamPos;
    Ref<Object> trouserCamPos;  ///< Looks at the jersey.
    Ref<Object> bikeObjectRef;
    Ref<Object> set2;  ///< Scenery that only the shop has.
    Ref<Object> bikeUpgradeEffect;
    Ref<Object> loadingPage;
    Vec3 targPos{}, targRotation{};  ///< Where the last change of category sent the camera.
};

}  // namespace ridgerun

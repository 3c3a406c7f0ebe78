/*
 * Stages the shop: opening it switches the scene to the showroom, places the camera and has the
 * controller choose the current bike, and closing it puts the menu's view back. The controller
 * calls in here to move the camera for a category and to turn the bike between items. GotoLevel is
 * the way out to a ride, by way of the loading page, and the place where a locked item gets
 * bought.
 */
#include "menus/shop/UpgradePage_Kovrin.h"

#include "core/loading.h"
#include "gameplay/run/LevelsManager.h"
#include "menus/Menu_Kovrin.h"
#include "menus/selection/LevelSelection_Kovrin.h"
#include "menus/shop/BikeUpgrade_Menu.h"
#include "menus/shop/ObjectOrbitRotator.h"
#include "menus/shop/UpgradeController_KN.h"
#include "platform/render/Camera.h"
#include "platform/render/animation/Animator.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {

const Registration<UpgradePage_Kovrin> registration{"UpgradePage_Kovrin"};

constexpr float podiumHeight = 0.8f;
constexpr float floorHeight = 0.07f;
constexpr Vec3 menuCameraPosition{0, 2, 0};

Object& camera() { return Camera::main()->object(); }

// A tween still running on the camera would carry it away from the place set here, so it is
// stopped first.
void putCamera(Vec3 position, Quat rotation) {
    tween::stop(camera());
    camera().setPosition(position);
    camera().setRotation(rotation);
}

}  // namespace

void UpgradePage_Kovrin::describe(Schema<UpgradePage_Kovrin>& schema) {
    schema.inherit<MenuPage>()
        .field("lvlSelctionScript", &UpgradePage_Kovrin::lvlSelctionScript)
        .field("upgradeCtrScriptRef", &UpgradePage_Kovrin::upgradeCtrScriptRef)
        .field("upgradeCamPos", &UpgradePage_Kovrin::upgradeCamPos)
        .field("trouserCamPos", &UpgradePage_Kovrin::trouserCamPos)
        .field("pantCamPos", &UpgradePage_Kovrin::pantCamPos)
        .field("helmetPos", &UpgradePage_Kovrin::helmetPos)
        .field("bikeObjectRef", &UpgradePage_Kovrin::bikeObjectRef)
        .field("set2", &UpgradePage_Kovrin::set2)
        .field("bikeUpgradeEffect", &UpgradePage_Kovrin::bikeUpgradeEffect)
        .field("loadingPage", &UpgradePage_Kovrin::loadingPage)
        .field("instance", &instance)
        .field("targPos", &UpgradePage_Kovrin::targPos)
        .field("targRotation", &UpgradePage_Kovrin::targRotation)
        .operation("OpenLvlSelection", &UpgradePage_Kovrin::OpenLvlSelection)
        .operation("GotoLevel", &UpgradePage_Kovrin::GotoLevel)
        .operation("GotoLvlFromWC", &UpgradePage_Kovrin::GotoLvlFromWC)
        .operation("moveCamTo", &UpgradePage_Kovrin::moveCamTo)
        .operation("SetBikesRotation", &UpgradePage_Kovrin::SetBikesRotation)
        .operation("AnimateBikeObject", &UpgradePage_Kovrin::AnimateBikeObject)
        .operation("hidebikeEffect", &UpgradePage_Kovrin::hidebikeEffect)
        .operation("completeAnim", &UpgradePage_Kovrin::completeAnim);
}

void UpgradePage_Kovrin::onCreate() {
    // Set before the page switches itself off, so the hidden page can be reached through it.
    instance = this;
    object().setActive(false);
}

void UpgradePage_Kovrin::onEnable() {
    slideIn(objectsType1, {0, val}, {.time = 1.5f});
    slideIn(objectsType2, {0, -val}, {.time = 1.5f});
}

void UpgradePage_Kovrin::Open() {
    MenuPage::Open();
    const int bike = upgradeCtrScriptRef->bikeUpgradeRef->current_bikeMenu;
    log::debug("Open Upgrade Page {}", bike);
    // Switches the camera's animator off before the camera is placed, so that the two do not
    // compete for its position.
    setShowroom(true);
    putCamera(upgradeCamPos->position(), upgradeCamPos->rotation());
    // Refreshes lock, price and button, which may be out of date if coins or the game mode changed
    // while the page was closed.
    upgradeCtrScriptRef->chooseItem(bike);
    if (AdManager::instance)
        AdManager::instance->RunActions(AdManager::PageType::Upgrade, LevelsManager::levelToLoad, 0);
}

void UpgradePage_Kovrin::Close() {
    MenuPage::Close();
    setShowroom(false);
    putCamera(menuCameraPosition, noRotation);
    bikeObjectRef->setRotation(noRotation);
}

void UpgradePage_Kovrin::setShowroom(bool on) {
    menuScriptRef->menuSet->setActive(on);
    set2->setActive(on);
    // The animator runs only outside the showroom, where putCamera and the tweens of moveCamTo
    // control the camera.
    camera().get<Animator>()->setEnabled(!on);
    bikeObjectRef->get<ObjectOrbitRotator>()->setEnabled(on);
    const Vec3 place = bikeObjectRef->localPosition();
    // Only the height changes, to 0.8 in the showroom and 0.07 outside it; x and z are kept.
    bikeObjectRef->setLocalPosition({place.x, on ? podiumHeight : floorHeight, place.z});
}

void UpgradePage_Kovrin::OpenLvlSelection() {
    Close();
    lvlSelctionScript->Open();
}

void UpgradePage_Kovrin::GotoLevel() {
    // The order of the test matters, because isItemLocked also buys. In multiplayer it is not even
    // called, so no coins are spent and the race starts with what is equipped. In single player a
    // locked item keeps the player here, whether or not it could be paid for.
    if (!Menu_Kovrin::IsMultiPlayer && upgradeCtrScriptRef->isItemLocked()) return;
    loadingPage->setActive(true);
    GotoLvlFromWC();
}

void UpgradePage_Kovrin::GotoLvlFromWC() {
    // SelectedLevel counts from 1 and levelToLoad from 0, so level 5 is loaded as 4. It has to be
    // set before the scene starts loading.
    LevelsManager::levelToLoad = LevelSelection_Kovrin::SelectedLevel - 1;
    loading::LoadTheLevel("1GamePlay");
}

void UpgradePage_Kovrin::moveCamTo(int category) {
    using enum UpgradeController_KN::Category;
    // Bike and pack share the general viewpoint, which also serves any number outside the category
    // list.
    const Object& point = *(category == jersey   ? trouserCamPos
                            : category == helmet ? helmetPos
                            : category == pants  ? pantCamPos
                                                 : upgradeCamPos);
    targPos = point.position();
    targRotation = point.euler();
    SetBikesRotation();
    // Unlike putCamera, this lets the camera travel from wherever it is.
    tween::moveTo(camera(), tween::all(targPos));
    tween::rotateTo(camera(), tween::all(targRotation));
}

void UpgradePage_Kovrin::SetBikesRotation() {
    // Turns the bike back to its unrotated pose, whatever angle the last item change left it at.
    tween::rotateTo(bikeObjectRef, tween::all({}));
    bikeUpgradeEffect->setActive(true);
    // The effect shows for one second, counted from this call.
    after(1, &UpgradePage_Kovrin::hidebikeEffect);
}

void UpgradePage_Kovrin::hidebikeEffect() {
    // Drops a hide that is still scheduled, as happens when items are changed in quick succession.
    cancel(&UpgradePage_Kovrin::hidebikeEffect);
    bikeUpgradeEffect->setActive(false);
}

void UpgradePage_Kovrin::AnimateBikeObject() {
    log::debug(" bef Complete");
    tween::rotateBy(bikeObjectRef, {.y = 1}, {.time = 1.5f});
    // Ends the 1.5 second turn a little past its middle, so the bike does not complete it.
    after(0.81f, &UpgradePage_Kovrin::completeAnim);
}

void UpgradePage_Kovrin::completeAnim() {
    log::debug(" on Complete");
    // Stops whatever tween the bike has at that moment, which may be the return begun by
    // SetBikesRotation when the new item was chosen.
    tween::stop(bikeObjectRef);
}

}  // namespace ridgerun

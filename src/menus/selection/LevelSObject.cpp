/*
 * Keeps one level tile's picture, lock sign, size and colour up to date. onStart sets the picture
 * and both colours, and half a second later ActiveChecking lets onLateUpdate begin to measure the
 * distance to the focus. A tile within reach grows and writes its number to
 * LevelSelection_Kovrin::SelectedLevel.
 */
#include "menus/selection/LevelSObject.h"

#include <cmath>

#include "menus/selection/LevelButtonsCreator_KN.h"
#include "menus/selection/LevelSelection_Kovrin.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<LevelSObject> registration{"LevelSObject"};

// At the strip's default spacing of 5, a tile right at the focus leaves its neighbours 5 away and
// out of reach.
constexpr int focusReach = 3;
constexpr float focusedScale = 1.5f;
constexpr float lockedAlpha = 0.3f;

}  // namespace

void LevelSObject::describe(Schema<LevelSObject>& schema) {
    schema.field("objToCheck", &LevelSObject::objToCheck)
        .field("lvlNumber", &LevelSObject::lvlNumber)
        .field("skin", &LevelSObject::skin)
        .field("lockSign", &LevelSObject::lockSign)
        .field("levelsBtnCreatorRef", &LevelSObject::levelsBtnCreatorRef)
        .field("isLock", &LevelSObject::isLock)
        .field("canCheck", &LevelSObject::canCheck)
        .field("col1", &LevelSObject::col1)
        .field("col2", &LevelSObject::col2)
        .operation("checkFocusedBtn", &LevelSObject::checkFocusedBtn)
        .operation("UpdateSprite", &LevelSObject::UpdateSprite)
        .operation("ActiveChecking", &LevelSObject::ActiveChecking);
}

void LevelSObject::onStart() {
    after(0.5f, &LevelSObject::ActiveChecking);
    UpdateSprite();
    // Both colours derive from the skin's initial colour, so they are taken before onLateUpdate
    // starts to overwrite it.
    col1 = skin->color.withAlpha(1);
    col2 = skin->color.withAlpha(lockedAlpha);
}

int LevelSObject::level() const { return parsed<int>(lvlNumber->text); }

void LevelSObject::UpdateSprite() {
    // Levels count from 1 and pictures from 0. The number is read from the label, which must
    // therefore be set first.
    skin->texture = levelsBtnCreatorRef->_sprits.at(level() - 1);
    lockSign->setActive(isLock == 1);
}

int LevelSObject::checkFocusedBtn() const {
    // Bringing the focus into the parent's space gives both points the same units, so the strip's
    // scale does not change the reach.
    const Vec3 focus = object().parent()->toLocal(objToCheck->position());
    return static_cast<int>(std::nearbyint(glm::distance(object().localPosition(), focus)));
}

void LevelSObject::onLateUpdate() {
    if (!canCheck) return;
    const bool focused = checkFocusedBtn() <= focusReach;
    tween::scaleTo(object(), tween::all(Vec3{focused ? focusedScale : 1}), {.time = 0.5f});
    if (focused) LevelSelection_Kovrin::SelectedLevel = level();
    skin->color = isLock == 1 ? col2 : col1;
}

}  // namespace ridgerun

/*
 * Builds a row of level tiles when enabled and takes it down when disabled. onEnable gathers one
 * picture per level in _sprits, then CreateTiles uses the template as level 1 and clones it for
 * the rest. The pictures must come first, because a tile looks its own up by level number.
 * focusOnProgress then moves the slider to the world's progress.
 */
#include "menus/selection/LevelButtonsCreator_KN.h"

#include <cmath>

#include "menus/selection/LevelSObject.h"
#include "menus/selection/LevelSelection_Kovrin.h"
#include "menus/selection/SelectWorld_KN.h"
#include "menus/selection/SliderControllerNew.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<LevelButtonsCreator_KN> registration{"LevelButtonsCreator_KN"};

/// Only the campaign has tiles; the empty strip of a race world rests at its start.
bool isCampaign(int world) { return world == 1 || world == 2; }

}  // namespace

void LevelButtonsCreator_KN::describe(Schema<LevelButtonsCreator_KN>& schema) {
    schema.field("sliderScriptRef", &LevelButtonsCreator_KN::sliderScriptRef)
        .field("tile", &LevelButtonsCreator_KN::tile)
        .field("spaceBetween", &LevelButtonsCreator_KN::spaceBetween)
        .field("total_W1", &LevelButtonsCreator_KN::total_W1)
        .field("total_W2", &LevelButtonsCreator_KN::total_W2)
        .field("themsSkins", &LevelButtonsCreator_KN::themsSkins)
        .field("themsSkins_W2", &LevelButtonsCreator_KN::themsSkins_W2)
        .field("spritesOrder_W1", &LevelButtonsCreator_KN::spritesOrder_W1)
        .field("spritesOrder_W2", &LevelButtonsCreator_KN::spritesOrder_W2)
        .field("currentLevelDistance", &LevelButtonsCreator_KN::currentLevelDistance)
        .field("mee", &mee)
        .field("lvlButtons", &LevelButtonsCreator_KN::lvlButtons)
        .field("_sprits", &LevelButtonsCreator_KN::_sprits)
        .operation("RefreshTiles", &LevelButtonsCreator_KN::RefreshTiles)
        .operation("CreateTiles", &LevelButtonsCreator_KN::CreateTiles)
        .operation("DestroyLevels", &LevelButtonsCreator_KN::DestroyLevels);
}

void LevelButtonsCreator_KN::onEnable() {
    mee = this;
    const int world = SelectWorld_KN::selectedWorld;
    tile->object().setActive(isCampaign(world));
    if (!isCampaign(world)) return;

    const int total = world == 1 ? total_W1 : total_W2;
    const auto& order = world == 1 ? spritesOrder_W1 : spritesOrder_W2;
    // The order list maps a level to a skin. With the defaults, level 10 of world 2 has i = 9 and
    // order 6, so it gets themsSkins_W2[6]. `at` throws if either list is too short.
    for (int i = 0; i < total; ++i)
        _sprits.push_back((world == 1 ? themsSkins : themsSkins_W2).at(order.at(i)));
    CreateTiles(total);
    // The strip's far end: 15 tiles at a spacing of 5 give -5 * 14 = -70.
    sliderScriptRef->maxLeft = std::nearbyint(placeOf(total));
}

void LevelButtonsCreator_KN::CreateTiles(int total) {
    tile->isLock = 0;
    lvlButtons.push_back(tile);
    for (int level = 2; level <= total; ++level) {
        Object& copy = scene::clone(tile->object(), {.parent = object()});
        // placeOf is negative, so subtracting it moves the copy forward along the axis: level 3
        // gives -10 and stands 10 beyond the template.
        copy.setLocalPosition(tile->object().localPosition() - xAxis * placeOf(level));
        LevelSObject& button = *lvlButtons.emplace_back(copy.get<LevelSObject>());
        button.lvlNumber->text = toText(level);
        // With progress 4, level 5 is the first to get 1, which means locked.
        button.isLock = level > LevelSelection_Kovrin::progress();
    }
    focusOnProgress();
    // The template stays from one world to the next, so its picture is renewed here; a clone sets
    // its own in onStart.
    tile->UpdateSprite();
}

void LevelButtonsCreator_KN::RefreshTiles() {
    for (const auto& button : lvlButtons) button->isLock = 0;
    focusOnProgress();
}

void LevelButtonsCreator_KN::focusOnProgress() {
    sliderScriptRef->isReady = true;
    const int progress = isCampaign(SelectWorld_KN::selectedWorld) ? LevelSelection_Kovrin::progress() : 1;
    currentLevelDistance = placeOf(progress);
    sliderScriptRef->moveTo(currentLevelDistance);
}

void LevelButtonsCreator_KN::DestroyLevels() {
    // The template outlives the strip, so a tween still running on it has to be stopped.
    tween::stop(tile->object());
    // The member list is emptied before any tile is destroyed. The template is spared, as the next
    // strip is cloned from it.
    for (const auto& button : std::exchange(lvlButtons, {})) {
        if (button != tile) button->object().destroy();
    }
    _sprits.clear();
}

}  // namespace ridgerun

/*
 * Ties the strip's position to the pager's level, with the slider's speed deciding which of the
 * two leads. Above slowestDrift the strip leads and the pager is told to show the nearest level;
 * below it, with the pointer up, the strip is drawn to the pager's level.
 */
#include "menus/selection/StripLink.h"

#include <algorithm>
#include <cmath>

#include "menus/selection/LevelButtonsCreator_KN.h"
#include "menus/selection/LevelSelection_Kovrin.h"
#include "menus/selection/SelectMultiPlayerWorld.h"
#include "menus/selection/SelectWorld_KN.h"
#include "menus/selection/SliderControllerNew.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<StripLink> registration{"StripLink"};

// An offset of 0.04 that coasts at 0.95 a frame falls below this after 14 frames.
constexpr float slowestDrift = 0.02f;
constexpr float glideRate = 10;

}  // namespace

void StripLink::describe(Schema<StripLink>& schema) {
    schema.field("page", &StripLink::page)
        .field("strip", &StripLink::strip)
        .field("slider", &StripLink::slider)
        .field("racePosters", &StripLink::racePosters);
}

void StripLink::onEnable() {
    // Posters are matched by order: the first belongs to world 3, the next to world 4.
    int world = SelectMultiPlayerWorld::firstWorld;
    for (const auto& poster : racePosters) poster->setActive(SelectWorld_KN::selectedWorld == world++);
}

void StripLink::onUpdate() {
    if (strip->_sprits.empty()) return;
    const int shown = LevelSelection_Kovrin::M_currentLevel;
    if (std::abs(slider->offset) > slowestDrift) {
        // Level 1 lies at 0 and later ones to the left: a place of -2.1 spacings rounds to -2 and
        // gives level 3.
        const int nearest = 1 - static_cast<int>(std::lround(slider->place() / strip->spaceBetween));
        // Past the first level nearest may be 0; clamped to 1 it equals the level shown, so show
        // is not called again each frame.
        if (std::clamp(nearest, 1, LevelSelection_Kovrin::levelCount) != shown) page->show(nearest);
    } else if (!slider->onpress) {
        slider->moveTo(blend(slider->place(), strip->placeOf(shown), glideRate * frame::delta()));
    }
}

}  // namespace ridgerun

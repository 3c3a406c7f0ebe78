/*
 * Each time the panel is enabled it plays the button entrance shared through `LevelPage`, which
 * also sets game time running, and puts one of the `failText` lines on its label.
 */
#include "menus/level/LevelFail_Kovrin.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<LevelFail_Kovrin> registration{"LevelFail_Kovrin"};

}  // namespace

void LevelFail_Kovrin::describe(Schema<LevelFail_Kovrin>& schema) {
    schema.inherit<LevelPage>()
        .field("textToShow", &LevelFail_Kovrin::textToShow)
        .field("failText", &LevelFail_Kovrin::failText);
}

void LevelFail_Kovrin::onEnable() {
    enterWithButtons();
    showOneOf(failText, *textToShow);
}

}  // namespace ridgerun

#include "menus/selection/LevelSelection_Kovrin.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<LevelSelection_Kovrin> registration{"LevelSelection_Kovrin"};
}

void LevelSelection_Kovrin::describe(Schema<LevelSelection_Kovrin>& schema) {
    schema.field("SelectedLevel", &SelectedLevel).field("M_currentLevel", &M_currentLevel);
}

}  // namespace ridgerun

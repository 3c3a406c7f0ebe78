/*
 * Runs the tile of a level made on this device. The list that builds the tile sets `levelName` and
 * calls `showPublished`; after that each button acts on that code. Playing and editing both go
 * through `getLevelDataAt`, whose second argument is true only for editing, and both leave the
 * level lists. Editing also records the code in static fields, so that saves go back to the same
 * level.
 */
#include "editor/pages/prevCreated.h"

#include "editor/pages/LevelLists.h"
#include "editor/store/LevelParser.h"
#include "menus/older/Menu.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {
const Registration<prevCreated> registration{"prevCreated"};
}

void prevCreated::describe(Schema<prevCreated>& schema) {
    schema.field("lvledit", &lvledit)
        .field("overwriteLevelName", &overwriteLevelName)
        .field("levelName", &prevCreated::levelName)
        .field("createlvlGui", &prevCreated::createlvlGui)
        .field("totalPlays", &prevCreated::totalPlays)
        .field("NameStringUname", &prevCreated::NameStringUname)
        .field("playBtn", &prevCreated::playBtn)
        .field("editlvl", &prevCreated::editlvl)
        .field("published", &prevCreated::published)
        .field("sharebtn", &prevCreated::sharebtn)
        .field("createdlvlcode", &prevCreated::createdlvlcode)
        .operation("PlayLevel", &prevCreated::PlayLevel)
        .operation("EditLevel", &prevCreated::EditLevel)
        .operation("Share", &prevCreated::Share)
        .operation("clickcontrol", &prevCreated::clickcontrol);
}

void prevCreated::onStart() {
    if (createdlvlcode) createdlvlcode->text = levelName;
}

// A draft shows only the edit button; a published level shows the other parts instead. The array
// holds raw pointers so that objects and the owners of texts can be switched in one loop.
void prevCreated::showPublished(bool isPublished) {
    editlvl->setActive(!isPublished);
    for (Object* part :
         {&*published, &*playBtn, &*sharebtn, &totalPlays->object(), &createdlvlcode->object()}) {
        part->setActive(isPublished);
    }
}

void prevCreated::PlayLevel() {
    log::debug("playlevel{}", levelName);
    LevelParser::mee->getLevelDataAt(levelName, false);
    Menu::leaveLevelLists();
}

void prevCreated::EditLevel() {
    Menu::leaveLevelLists();
    // The code and the flag belong together and are set before the level is requested, so that
    // both are ready when the editor opens it.
    overwriteLevelName = levelName;
    lvledit = true;
    LevelParser::mee->getLevelDataAt(levelName, true);
}

void prevCreated::Share() { LevelParser::copyLevelCode(levelName); }

void prevCreated::clickcontrol(float x, float y) {
    // A button that is hidden, itself or through a parent, is not tested for a hit.
    const auto isHit = [&](const Ref<Object>& button) {
        return button->isActiveInScene() && button->get<ScreenTexture>()->hitTest({x, y});
    };
    const bool isDraft = SlidercreatelvlControlHorizontal::createlvledit;
    if (!isDraft && isHit(playBtn)) PlayLevel();
    if (isDraft && isHit(editlvl)) EditLevel();
    if (!isDraft && isHit(sharebtn)) LevelParser::shareMyLevelCode(levelName);
}

}  // namespace ridgerun

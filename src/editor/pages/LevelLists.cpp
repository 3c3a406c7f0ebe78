/*
 * Fills the two rows of level tiles, created and downloaded. The shared base reads the codes,
 * clones a pattern for each and leaves the details to a callback from the derived list. A static
 * flag for each list tells whether its tiles exist. `onCreate` clears it and sets `mee`, so it has
 * to run before the list is asked to build.
 */
#include "editor/pages/LevelLists.h"

#include "editor/EditorScenes.h"
#include "editor/pages/prevCreated.h"
#include "editor/pages/prevDonloaded.h"
#include "editor/store/StoredLevels.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {
const Registration<SlidercreatelvlControlHorizontal> createdList{"SlidercreatelvlControlHorizontal"};
const Registration<SliderControlHorizontal> downloadedList{"SliderControlHorizontal"};
}  // namespace

void LevelList::describe(Schema<LevelList>& schema) {
    schema.field("aa", &LevelList::aa)
        .field("refObj", &LevelList::refObj)
        .field("emptyNote", &LevelList::emptyNote)
        .field("_scroller", &LevelList::_scroller)
        .field("totalButtons", &LevelList::totalButtons)
        .field("iconArray", &LevelList::iconArray)
        .operation("SetScrolValToZero", &LevelList::SetScrolValToZero);
}

void LevelList::onCreate() { after(0.5f, &LevelList::SetScrolValToZero); }

void LevelList::SetScrolValToZero() { _scroller->setValue(0); }

// A repeated call still reads `codes` and `totalButtons` again, but stops before any tile is made.
// `std::exchange` sets the flag and hands back its old value in one step, so the first call goes
// on and the next ones return.
void LevelList::build(std::string_view list, bool& built, const Filler& fill) {
    codes = storedLevels::codesIn(list);
    totalButtons = static_cast<int>(codes.size());
    if (std::exchange(built, true)) return log::debug("The tiles of {} are there already", list);

    if (emptyNote) emptyNote->setActive(codes.empty());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        Object& tile = scene::clone(*refObj, {.parent = row});
        tile.name = fmt::format("Button{}", i);
        // Set on each clone, so the pattern itself may stay inactive in the scene.
        tile.setActive(true);
        iconArray.emplace_back(tile);
        // The callback has to set the tile's `levelName` before the tile's `onStart` runs, because
        // that is where the code is copied into its text.
        fill(tile, codes[i]);
    }
}

// The theme is fitted to the number of pictures there are. `at` throws if the index still falls
// outside `aa`, as it would with no pictures at all.
const std::shared_ptr<Texture>& LevelList::pictureOf(const std::string& code) const {
    return aa.at(editorScenes::themeAmong(storedLevels::themeOf(code), aa.size()));
}

void SlidercreatelvlControlHorizontal::describe(Schema<SlidercreatelvlControlHorizontal>& schema) {
    // The inherited `row` and `codes` are registered here under names of this list's own, which is
    // why the base's schema leaves them out.
    schema.inherit<LevelList>()
        .field("sliderpager", &SlidercreatelvlControlHorizontal::row)
        .field("levelsCreated", &levelsCreated)
        .field("createlvledit", &createlvledit)
        .field("mee", &mee)
        .field("allCreatedItes", &SlidercreatelvlControlHorizontal::codes)
        .operation("setCreatedItems", &SlidercreatelvlControlHorizontal::setCreatedItems);
}

void SlidercreatelvlControlHorizontal::onCreate() {
    // The base has to be called, or the scroll bar would not be set back to its start.
    LevelList::onCreate();
    mee = this;
    // The flag is static and outlives the object. Left set from an earlier visit, it would make
    // `build` return early and leave the new row without tiles.
    levelsCreated = false;
}

void SlidercreatelvlControlHorizontal::setCreatedItems() {
    build(storedLevels::created, levelsCreated, [this](Object& object, const std::string& code) {
        prevCreated& tile = *object.get<prevCreated>();
        tile.levelName = code;
        tile.totalPlays->text = storedLevels::playCountOf(code);
        tile.NameStringUname = storedLevels::creatorOf(code);
        tile.createlvlGui->texture = pictureOf(code);
        createlvledit = !storedLevels::isPublished(code);
        tile.showPublished(!createlvledit);
    });
}

void SliderControlHorizontal::describe(Schema<SliderControlHorizontal>& schema) {
    schema.inherit<LevelList>()
        .field("sliderpage", &SliderControlHorizontal::row)
        .field("levelsDownloaded", &levelsDownloaded)
        .field("mee", &mee)
        .field("allDownloadedItes", &SliderControlHorizontal::codes)
        .operation("setDownloadedItems", &SliderControlHorizontal::setDownloadedItems);
}

void SliderControlHorizontal::onCreate() {
    LevelList::onCreate();
    mee = this;
    levelsDownloaded = false;
}

void SliderControlHorizontal::setDownloadedItems() {
    build(storedLevels::downloaded, levelsDownloaded, [this](Object& object, const std::string& code) {
        prevDonloaded& tile = *object.get<prevDonloaded>();
        tile.levelName = code;
        tile.myLvlGui->texture = pictureOf(code);
    });
}

}  // namespace ridgerun

/*
 * Saves the editor's level and opens levels by code, from the device if it has them and otherwise
 * from the cloud. Opening is a chain: the wanted code and purpose are noted, the document is found
 * or fetched, it becomes the current level, a scene is loaded, and the pieces are made from it
 * there. A failure on the way goes through refuse, which clears what was noted so that another
 * code can be tried. The store is kept across scenes and reached through `mee`, which is why the
 * level survives the change of scene.
 */
#include "editor/store/LevelParser.h"

#include "core/loading.h"
#include "editor/EditorScenes.h"
#include "editor/MainView.h"
#include "editor/pages/prevCreated.h"
#include "editor/pieces/Catalogue.h"
#include "editor/store/StoredLevels.h"
#include "menus/older/Menu.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/input/Input.h"
#include "platform/scene/Describe.h"
#include "platform/settings/SettingsStore.h"

namespace ridgerun {
namespace {

const Registration<LevelParser> registration{"LevelParser"};

constexpr std::string_view damagedLevel = "This level is damaged and cannot be opened.";
constexpr std::string_view crowdedLevel =
    "This level has too many pieces, or pieces too close together, to be ridden, so it was not opened.";

/// Goes in every scene that needs the store, and makes it unless an earlier scene has.
class LevelStoreStarter final : public Component {
    void onCreate() override {
        if (!LevelParser::mee) scene::instantiate("editor/LevelStore");
    }
};
const Registration<LevelStoreStarter> starterRegistration{"LevelStoreStarter"};

}  // namespace

void LevelParser::describe(Schema<LevelParser>& schema) {
    schema.field("mee", &mee)
        .field("_FileName", &_FileName)
        .field("loadingscreen", &LevelParser::loadingscreen)
        .field("UpdatePopup", &LevelParser::UpdatePopup)
        .field("updateBtn", &LevelParser::updateBtn)
        .field("CloseBtn", &LevelParser::CloseBtn)
        .field("updateShade", &LevelParser::updateShade)
        .field("XmlizedString", &LevelParser::XmlizedString)
        .field("UploadError", &LevelParser::UploadError)
        .field("Uploaddone", &LevelParser::Uploaddone)
        .field("countPlayedURL", &LevelParser::countPlayedURL)
        .field("versioncheckurl", &LevelParser::versioncheckurl)
        .field("mycurrentVerion", &LevelParser::mycurrentVerion)
        .field("cloudOneLevelReady", &LevelParser::cloudOneLevelReady)
        .operation("ShowLoading", &LevelParser::ShowLoading)
        .operation("HideLoading", &LevelParser::HideLoading)
        .operation("saveToServer", &LevelParser::saveToServer)
        .operation("getallobj_str", &LevelParser::getallobj_str)
        .operation("randomIDGenerator", &LevelParser::randomIDGenerator)
        .operation("getLevelDataAt", &LevelParser::getLevelDataAt)
        .operation("loadMyObjectsAfterSceneLoad", &LevelParser::loadMyObjectsAfterSceneLoad)
        .operation("getCurrentVerion", &LevelParser::getCurrentVerion)
        .operation("hitCountPlay", &LevelParser::hitCountPlay)
        .operation("GetHtmlFromUri", &LevelParser::GetHtmlFromUri)
        .operation("forerrorpop", &LevelParser::forerrorpop)
        .operation("gomenuf", &LevelParser::gomenuf)
        .operation("localSaveFun", &LevelParser::localSaveFun)
        .operation("UploadXMLDataToCloud", &LevelParser::UploadXMLDataToCloud)
        .operation("getOneLevelFromCloud", &LevelParser::getOneLevelFromCloud)
        .operation("readDataOneLevelready", &LevelParser::readDataOneLevelready)
        .operation("shareMyLevelCode", &LevelParser::shareMyLevelCode);
    describeIdle(schema, {"UpdateMeForUpLoadxMLCloud"});
    // An empty text stands for no level found.
    describeReading(schema, "Onelevel",
                    [](LevelParser& store) { return store.Onelevel ? store.Onelevel->toJson() : ""; });
}

void LevelParser::onStart() {
    HideLoading();
    object().keepAcrossScenes();
    mee = this;
    // Only a missing list is made, so the codes kept from earlier launches stay.
    for (const auto list : {storedLevels::downloaded, storedLevels::created}) {
        if (!SettingsStore::has(list)) SettingsStore::setString(list, "");
    }
    run(getCurrentVerion());
}

void LevelParser::onUpdate() {
    // The flag is lowered before the call, so each answer from the cloud is handled once. It is
    // raised by onQueryAnswered, also when the query found nothing.
    if (std::exchange(cloudOneLevelReady, false)) readDataOneLevelready();
    if (updateShade->isActive() && input::pointerPressed())
        forerrorpop(input::pointer().x, input::pointer().y);
}

void LevelParser::ShowLoading() { loadingscreen->setActive(true); }
void LevelParser::HideLoading() { loadingscreen->setActive(false); }

void LevelParser::tell(std::string_view message) { editorScenes::tell(message); }

// Both ways of saving use what is prepared here: the text in XmlizedString and the code in
// _FileName. The standing is tested before a code is chosen, so a level refused for it leaves
// _FileName as it was.
void LevelParser::saveToServer(bool local) {
    if (!editorScenes::inEditor()) return log::debug("you are not into LevelEditor saveToServer Not Works..");

    XmlizedString = getallobj_str();
    // What could not be opened again is neither kept nor sent. The editor refuses whatever would take a level
    // past the bound, so only a level of the player's own that was over it when it was opened can be over it
    // here: that one is kept for them to thin out, and not sent.
    const auto standing = MainView::levelInEditor().standing();
    if (standing == LevelDocument::Standing::refused) return tell("This level could not be saved.");
    if (!local && standing == LevelDocument::Standing::overBound) return tell(editorScenes::overBound);
    // A level opened for editing, or saved once already, keeps its code; any other gets a new one.
    if (prevCreated::lvledit) {
        _FileName = prevCreated::overwriteLevelName;
        log::debug("Same file saving Overwrite...");
    } else {
        _FileName = randomIDGenerator();
        log::debug("New file saving...{}", *_FileName);
    }
    // The name to overwrite is set outside this class too, so it is tested here along with a
    // freshly drawn code.
    if (!storedLevels::isCode(*_FileName)) return tell("This level has no valid code and cannot be saved.");
    if (local) return localSaveFun();
    ShowLoading();
    // Reset here and not in UploadXMLDataToCloud, which runs again for each new code of the same
    // publish and would otherwise never reach the limit.
    codesTaken = 0;
    UploadXMLDataToCloud();
}

std::string LevelParser::getallobj_str() {
    std::string xml = MainView::levelInEditor().write();
    log::debug("Saving XML={}", xml);
    return xml;
}

std::string LevelParser::randomIDGenerator() { return storedLevels::drawCode(); }

void LevelParser::localSaveFun() {
    const std::string& code = _FileName;
    // The pieces are made from currentLevel after a scene load, so from now on that gives the
    // level as it was just saved.
    currentLevel = MainView::levelInEditor();
    if (storedLevels::saveCreated(code, XmlizedString, currentLevel.theme, currentLevel.length)) {
        // From here on the level counts as an existing one: the next save overwrites it under this
        // code instead of drawing another. If saving failed, both stay as they were.
        prevCreated::overwriteLevelName = code;
        prevCreated::lvledit = true;
    }
    log::debug("{} {} {}", SettingsStore::getString(storedLevels::created), code,
               storedLevels::creatorOf(code));
}

void LevelParser::getLevelDataAt(const std::string& id, bool local) {
    // A second request would overwrite the wanted code and purpose of the one still under way, and
    // the answer would then be kept under the wrong code.
    if (isWaiting()) return;
    wantedCode = strings::trim(id);
    wantedForEditing = local;
    if (!storedLevels::isCode(wantedCode)) return refuse("A level code is six digits from 1 to 8.");

    // A stored copy settles the matter: if it cannot be read, the player is told so and the cloud
    // is not asked for another.
    if (const auto stored = storedLevels::document(wantedCode)) {
        // The looser reading needs both conditions. The player's own crowded level opens for
        // editing but is refused for play, and someone else's is refused for either.
        if (auto level = readOrRefuse(*stored, local && storedLevels::isOwn(wantedCode)))
            open(std::move(*level));
        return;
    }
    ShowLoading();
    getOneLevelFromCloud(wantedCode);
}

void LevelParser::readDataOneLevelready() {
    // No level is being opened any more, so the answer has nowhere to go.
    if (wantedCode.empty()) return;
    if (!Onelevel) return refuse(fmt::format("There is no level with the code {}.", wantedCode));
    const auto level = readOrRefuse(Onelevel->get("xml"), false);
    if (!level) return;
    // This must come before open, which clears wantedCode.
    storedLevels::saveDownloaded(wantedCode, *level);
    open(*level);
}

void LevelParser::open(LevelDocument level) {
    HideLoading();
    wantedCode.clear();
    Menu::skyboxnumber = level.theme;
    Menu::lvldistance = level.length;
    // Set before the load begins, because the new scene makes its pieces from it.
    currentLevel = std::move(level);
    // The purpose is used up here, so it cannot carry over to the next level opened.
    loading::LoadTheLevel(std::exchange(wantedForEditing, false) ? editorScenes::editor
                                                                 : editorScenes::userLevel);
}

std::optional<LevelDocument> LevelParser::readOrRefuse(std::string_view xml, bool own) {
    bool crowded = false;
    auto level = own ? LevelDocument::readOwn(xml) : LevelDocument::read(xml, &crowded);
    // Reading an own level never sets `crowded`, so a failure there is told as damage.
    if (!level) refuse(crowded ? crowdedLevel : damagedLevel);
    return level;
}

void LevelParser::refuse(std::string_view reason) {
    // Hiding the loading screen also ends isWaiting, without which getLevelDataAt would ignore the
    // next code.
    HideLoading();
    // Otherwise the next new level would be saved over the one that could not be opened.
    if (std::exchange(wantedForEditing, false)) prevCreated::lvledit = false;
    wantedCode.clear();
    tell(reason);
}

void LevelParser::loadMyObjectsAfterSceneLoad() {
    if (!mee) return;
    // The level is read and not used up, so loading the scene again makes the same pieces again.
    for (const auto& [name, x, y, angle] : mee->currentLevel.pieces) {
        Object& piece = catalogue::create(name, {x, y}, angle);
        // In the editor each piece is also handed to the editor's view; for a ride it is enough
        // that it exists.
        if (editorScenes::inEditor()) MainView::addToLevel(piece);
    }
}

}  // namespace ridgerun

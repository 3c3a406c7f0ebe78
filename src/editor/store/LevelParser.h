#pragma once

#include <optional>
#include <string>

#include "editor/store/LevelDocument.h"
#include "platform/clients/CloudStore.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

class ScreenTexture;

/// The store of user levels, which lasts for the launch. It saves the editor's level on the device or
/// publishes it, opens a level by its code, and asks the level server whether the game is up to date. All
/// that goes over the network is in LevelParserServer.cpp.
class LevelParser final : public Behaviour {
public:
    /// What there is to tell others about a level.
    struct ShareRecord {
        std::string link;
        std::string name;
        std::string picture;
        std::string caption;
        std::string description;
    };

    static void describe(Schema<LevelParser>& schema);

    static inline Ref<LevelParser> mee;
    static inline PerLaunch<std::string> _FileName;  ///< The code of the level that was saved last.

    /// True while a level is being fetched or published; back keys do nothing then.
    static bool isWaiting() { return mee && mee->loadingscreen && mee->loadingscreen->isActive(); }
    void ShowLoading();
    void HideLoading();

    /// Saves the editor's level on the device, or else publishes it.
    void saveToServer(bool local);
    std::string getallobj_str();
    std::string randomIDGenerator();

    /// Opens the level of that code, for editing if `local` and otherwise for play. One that is not on the
    /// device is fetched and kept. Whatever goes wrong is told to the player.
    void getLevelDataAt(const std::string& id, bool local);
    /// Makes the pieces of the level that was opened or saved last.
    static void loadMyObjectsAfterSceneLoad();

    /// Prepares the record and sends nothing.
    static ShareRecord shareMyLevelCode(const std::string& levelcodee);
    /// Puts the code on the clipboard, and says so.
    static void copyLevelCode(const std::string& code);
    Routine hitCountPlay(std::string lvl);
    /// The first 80 characters of a page, padded with zeros; empty on failure. The game stands still
    /// meanwhile.
    std::string GetHtmlFromUri(const std::string& resource);
    /// A tap on the update pop-up, in pixels.
    void forerrorpop(float poss_x, float poss_y);

    Ref<Object> loadingscreen;
    bool UploadError = false;
    bool Uploaddone = false;

private:
    void onStart() override;
    void onUpdate() override;

    static void tell(std::string_view message);
    void localSaveFun();
    void open(LevelDocument level);
    void refuse(std::string_view reason);
    /// The level, or nothing once the player has been told why it cannot be opened. The player's `own` level
    /// opens for editing even when it is over the bound, so that they are never locked out of it.
    std::optional<LevelDocument> readOrRefuse(std::string_view xml, bool own);

    void UploadXMLDataToCloud();
    void onPublished(const CloudReply& reply);
    void publishUnderAnotherCode();
    void getOneLevelFromCloud(const std::string& namee);
    void onQueryAnswered(const CloudReply& reply);
    void readDataOneLevelready();

    Routine getCurrentVerion();
    void slideUpdatePopUp(bool in);
    void gomenuf();

    std::string XmlizedString = "<main></main>";  ///< The document that was written last.
    LevelDocument currentLevel;
    std::string wantedCode;  ///< The level that is being opened; empty if none is.
    int codesTaken = 0;      ///< How many codes the publish under way has found taken.
    bool wantedForEditing = false;

    std::optional<CloudObject> Onelevel;  ///< The first saved that the last query found.
    bool cloudOneLevelReady = false;

    Ref<ScreenTexture> UpdatePopup;
    Ref<ScreenTexture> updateBtn;
    Ref<ScreenTexture> CloseBtn;
    Ref<Object> updateShade;  ///< Keeps taps from the page under the pop-up; active while that is out.
    std::string countPlayedURL = "/levels/totalplayed.php?levelname=";
    std::string versioncheckurl = "/levels/currentversion.php";
    std::string mycurrentVerion = "21";
};

}  // namespace ridgerun

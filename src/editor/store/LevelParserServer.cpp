/*
 * Talks to the cloud store and the level server for the store of levels, and words what is shared
 * about a level. Publishing can go round: when the reply says that the code is taken, the level
 * moves to a new code and is sent again, until one is free or the tries run out. Fetching ends by
 * raising a flag, and onUpdate does the rest. The version check may bring out the update pop-up,
 * whose taps come back through forerrorpop.
 */
#include "core/PlayerPrefManager.h"
#include "core/Premenu.h"
#include "editor/LevelEditorController.h"
#include "editor/pages/prevCreated.h"
#include "editor/store/LevelParser.h"
#include "editor/store/StoredLevels.h"
#include "platform/app/Application.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/net/Web.h"
#include "platform/resources/Product.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {

constexpr std::size_t pageStartLength = 80;
/// Codes are drawn at random, so a second that is taken too is already unlikely.
constexpr int mostCodesTaken = 5;

constexpr std::string_view setAsideMessage =
    "The file of levels published on this device was damaged. It was set aside, and a new one is used from now "
    "on: try again.";

// Saving and finding both build their key here, so a level is looked up just as it was published.
CloudKey keyOf(const std::string& code) { return {"ULevel", "levelname", code}; }

}  // namespace

void LevelParser::UploadXMLDataToCloud() {
    std::string creator = SettingsStore::getString(PlayerPrefManager::Last_UserName);
    // Spaces inside the name go too: "A B" is sent as "AB".
    std::erase(creator, ' ');
    // Cleared for each attempt, so that the two flags tell only of the latest one.
    UploadError = Uploaddone = false;

    CloudObject level;
    level.set("xml", XmlizedString);
    level.set("uname", creator);
    level.set("levelname", _FileName);
    level.set("createdBy", SettingsStore::getString("userID"));
    run(CloudStore::current().save(keyOf(_FileName), std::move(level), {this, &LevelParser::onPublished}));
}

void LevelParser::onPublished(const CloudReply& reply) {
    const bool taken = !reply.error.empty() && reply.failure == CloudReply::Failure::taken;
    // The count goes up before it is compared: the first four taken codes each lead to another
    // try, and the fifth ends the publish. The loading screen stays up between tries, as it is
    // hidden only below.
    if (taken && ++codesTaken < mostCodesTaken) return publishUnderAnotherCode();
    HideLoading();
    if (!reply.error.empty()) {
        UploadError = true;
        log::debug("{}", reply.error);
        if (taken) return tell("Publishing failed: every code tried was taken. Try again.");
        if (reply.failure == CloudReply::Failure::setAside) return tell(setAsideMessage);
        return tell("Publishing failed. Check your connection and try again.");
    }
    // Nothing on the device records the publish, so My levels goes on offering the level for editing.
    Uploaddone = true;
    // The reply can come when there is no editor page to show it.
    if (LevelEditorController::instance) LevelEditorController::instance->ShowPublish(_FileName);
}

/// A code leads to the level first published under it, so this one goes under a new code, here as well, and
/// its tile, pop-up and later saves show that.
void LevelParser::publishUnderAnotherCode() {
    const std::string code = randomIDGenerator();
    log::debug("Code {} is taken; publishing as {}", *_FileName, code);
    // This and the comparison below still need the old code, so _FileName is replaced only after
    // them. The text in XmlizedString does not contain the code and is sent again unchanged.
    storedLevels::moveCreated(_FileName, code);
    if (*prevCreated::overwriteLevelName == *_FileName) prevCreated::overwriteLevelName = code;
    _FileName = code;
    UploadXMLDataToCloud();
}

void LevelParser::getOneLevelFromCloud(const std::string& namee) {
    // Without this, an answer that found nothing would open the level found by the query before.
    Onelevel.reset();
    if (!storedLevels::isCode(namee)) return;
    log::debug("Looking for level {}", namee);
    run(CloudStore::current().find(keyOf(namee), {this, &LevelParser::onQueryAnswered}));
}

void LevelParser::onQueryAnswered(const CloudReply& reply) {
    log::debug("Levels found: {} {}", reply.objects.size(), reply.error);
    if (!reply.error.empty() && reply.failure == CloudReply::Failure::setAside)
        return refuse(setAsideMessage);
    if (!reply.error.empty()) return refuse("The level could not be fetched. Check your connection.");
    if (!reply.objects.empty()) Onelevel = reply.objects.front();
    // Raised for an empty answer too: readDataOneLevelready then tells the player that no level
    // has this code.
    cloudOneLevelReady = true;
}

Routine LevelParser::getCurrentVerion() {
    log::debug("Checking the version");
    const web::Response reply = co_await web::get(versioncheckurl);
    const auto current = strings::toInt(reply.body);
    // A failed request or a reply that is no number passes without a word. Otherwise any
    // difference counts, not just a higher number: with "21" here, both 20 and 22 bring out the
    // pop-up.
    if (!reply.ok() || !current || current == strings::toInt(mycurrentVerion)) co_return;

    log::debug("Version {} here, {} on the server", mycurrentVerion, *current);
    // Holds back the older splash until forerrorpop sets this again on closing.
    Premenu::runWithOutStop = false;
    slideUpdatePopUp(true);
}

void LevelParser::slideUpdatePopUp(bool in) {
    const struct {
        const Ref<ScreenTexture>& picture;
        float shownY;
        float hiddenY;
    } parts[]{{UpdatePopup, 0.62f, -0.45f}, {updateBtn, 0.66f, -0.48f}, {CloseBtn, 0.8f, -0.65f}};

    // The shade changes at once while the pictures take half a second. As onUpdate passes taps on
    // only while the shade is active, a pop-up on its way out no longer reacts to them.
    updateShade->setActive(in);
    for (const auto& [picture, shownY, hiddenY] : parts) {
        tween::moveTo(picture->object(), {.y = in ? shownY : hiddenY},
                      {.time = 0.5f, .ease = Ease::easeInExpo, .realTime = true});
    }
}

void LevelParser::forerrorpop(float poss_x, float poss_y) {
    // A tap here opens the store page and leaves the pop-up out; only the other button puts it
    // away.
    if (updateBtn->hitTest({poss_x, poss_y})) {
        AdManager::openStorePage(product::value("packageId"));
    }
    if (CloseBtn->hitTest({poss_x, poss_y})) {
        Premenu::runWithOutStop = true;
        slideUpdatePopUp(false);
        // Only the older splash has been kept waiting; from any other screen the player goes on where they
        // were.
        if (scene::findComponent<Premenu>()) after(1, &LevelParser::gomenuf);
    }
}

void LevelParser::gomenuf() { scene::load("Menu"); }

// The code is taken by value because the routine goes on after the caller has returned, when a
// reference might no longer be valid.
Routine LevelParser::hitCountPlay(std::string lvl) {
    // A file name is accepted as well: "123456.xml" is cut at its first dot to "123456".
    if (strings::contains(lvl, ".xml")) lvl.resize(lvl.find('.'));
    if (!storedLevels::isCode(lvl)) co_return;
    const std::string address = countPlayedURL + web::escape(lvl);
    log::debug("Counting a play: {}", address);
    const web::Response reply = co_await web::get(address);
    if (reply.ok()) log::debug("added play count +++");
}

std::string LevelParser::GetHtmlFromUri(const std::string& resource) {
    const web::Request request = web::get(resource);
    web::Response reply = request.finish();
    if (reply.status < 200 || reply.status >= 299) return {};
    // A page of 30 characters comes back as those and 50 zero characters, so a caller should
    // compare the beginning and not the whole.
    reply.body.resize(pageStartLength);
    return reply.body;
}

LevelParser::ShareRecord LevelParser::shareMyLevelCode(const std::string& levelcodee) {
    const std::string title = product::value("title");
    return {.link = product::host() + "/apps/moregames/share.php?game_id=" + product::value("packageId"),
            .name = "My Level code: " + levelcodee,
            .picture = product::host() + "/pictures/icon.svg",
            .caption = title,
            .description = fmt::format("I built a level in {}. Type its code and try to finish it!", title)};
}

void LevelParser::copyLevelCode(const std::string& code) {
    // Without the product's server a code opens the level on this device alone, and the words say so.
    const bool shared = CloudStore::current().isShared();
    // Only the name from the record is used, which gives "My Level code: 123456", with the remark
    // after it when the code works on this device alone.
    application::copyToClipboard(shareMyLevelCode(code).name +
                                 (shared ? "" : " (it opens on my device only)"));
    tell(shared ? "The level code is on your clipboard."
                : "The level code is on your clipboard. It opens the level on this device only.");
}

}  // namespace ridgerun

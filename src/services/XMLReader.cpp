/*
 * Downloads two XML texts when the object starts and copies their values into the AdManager
 * instance, and the push ids into NotificationController. For each text a coroutine awaits fetch,
 * parseFile builds the tree, and readUpToFirstMistake runs the matching reader. The two loads do
 * not wait for one another, so neither reader may count on values that the other brings. Pictures
 * named in the texts come later through coroutines of their own, which pass them to the menu page
 * and the more-games list.
 */
#include "services/XMLReader.h"

#include "platform/net/Web.h"
#include "platform/render/Texture.h"
#include "platform/resources/Product.h"
#include "platform/scene/Schema.h"
#include "services/AdManager.h"
#include "services/NotificationController.h"
#include "services/ServiceKeys.h"
#include "services/pages/MenuAdPage.h"
#include "services/pages/WelcomeGiftPage.h"
#include "services/promotion/LCMoreGames.h"
#include "services/promotion/WebViewController.h"

namespace ridgerun {
namespace {

const Registration<XMLReader> registration{"XMLReader"};

// 256 << 10 is 262144 bytes. The limit goes with the two XML texts; the picture requests below do
// not pass it.
constexpr web::Limits fileLimits{.bytes = 256 << 10};
constexpr std::string_view pushIdsAttribute = "pushIds";
// The highest number that is looked up: mgImgLink10 is read, mgImgLink11 is not.
constexpr int mostMoreGames = 10;

/// Leaves `text` empty if the file cannot be had.
Routine fetch(std::string address, std::optional<std::string>& text) {
    // Returning here leaves `text` as the caller made it, without a value, and the caller then
    // applies nothing.
    if (!AdManager::isWifi_OR_Data_Availble()) {
        log::debug("No Internet Connection to get XML data");
        co_return;
    }
    const web::Response reply = co_await web::get(address, fileLimits);
    if (reply.ok()) {
        text = reply.body;
    } else {
        log::debug("---------- error DoSomething");
    }
}

// Turns text that cannot be parsed into an empty result instead of an exception, so that a caller
// can react to it. Mistakes in the content of a parsed tree are dealt with by
// readUpToFirstMistake.
std::optional<Element> parseFile(std::string_view text, std::string_view name) {
    try {
        return Element::fromXml(text, name);
    } catch (const Fault& fault) {
        log::debug("----------------Error loading :\n{}", fault.what());
        return std::nullopt;
    }
}

/// A mistake in a remote file is not the game's own fault: it is logged, and ends the reading.
void readUpToFirstMistake(const Element& root, std::string_view rootName, const std::function<void()>& read) {
    // The readers write straight into their targets and nothing is rolled back, so the order of
    // their reads decides which values survive a mistake. Only ContentFault is caught here.
    try {
        if (root.name != rootName) root.fail("the root is not \"{}\"", rootName);
        read();
    } catch (const ContentFault& fault) {
        log::error("{}", fault.what());
    }
}

// For elements that must be there. It relies on fail() throwing, since the pointer is dereferenced
// right after; optional elements are looked up with child() and a null test instead.
const Element& childOf(const Element& parent, std::string_view name) {
    const Element* child = parent.child(name);
    if (!child) parent.fail("there is no \"{}\"", name);
    return *child;
}

int pieceAsInt(const Element& element, std::string_view piece) {
    const auto number = strings::toInt(piece);
    if (!number) element.fail("\"{}\" is not a whole number", piece);
    return *number;
}

/// "5_10_15". After a bad piece the list holds those before it.
void readList(const Element& element, std::string_view attribute, std::vector<int>& list) {
    const std::string text = element.get(attribute);
    list.clear();
    for (const auto piece : strings::split(text, '_')) list.push_back(pieceAsInt(element, piece));
}

/// Slots beyond the list keep their values.
void readPages(const Element& element, std::span<int> slots) {
    // With three slots, "1_0" sets the first two and leaves the third. A fourth piece ends the
    // reading after the three slots have been written.
    const std::string text = element.get("pages");
    auto slot = slots.begin();
    for (const auto piece : strings::split(text, '_')) {
        if (slot == slots.end()) element.fail("there are only {} pages", slots.size());
        *slot++ = pieceAsInt(element, piece);
    }
}

void readPushIds(const Element& element) {
    const std::string text = element.get(pushIdsAttribute);
    const auto pieces = strings::split(text, '_');
    // The app id is stored before the pieces are counted, so a text without an underscore still
    // sets it and then ends the reading. Pieces after the second are ignored.
    NotificationController::instance->PushAppID = pieces.front();
    if (pieces.size() < 2) element.fail("the push ids need an underscore between them");
    NotificationController::instance->GoogleProjectID = pieces[1];
}

void readPrompts(const Element& root, AdManager& hub) {
    const Element& levels = childOf(root, "PopUpLvls");
    readList(levels, "RateInLvls", hub.RatingPopInLevels);
    readList(levels, "ShareInLvls", hub.SharingPopInLevels);
    const Element& coins = childOf(root, "Coins");
    hub.RateCoins = coins.get<int>("RateCoins");
    hub.ShareCoins = coins.get<int>("ShareCoins");
}

void readRotation(const Element& element, AdManager& hub) {
    readList(element, "RotationType", hub.RotationAdsList);
    readList(element, "RotationRewardType", hub.RotationVideoAdsList);
    // Runs once both lists hold their new values; a bad piece in either list throws first and
    // skips it.
    hub.SetInitialAdIndex();
}

void readDelays(const Element& element, AdManager& hub) {
    hub.LcAdDelay = element.get<float>("lcaddelay");
    hub.LfAdDelay = element.get<float>("lfaddelay");
    hub.PreLfAdDelay = element.get<float>("prelfdelay");
    hub.UpgradeAdDelay = hub.LsAdDelay = element.get<float>("upldelay");
    hub.AdDelay = element.get<int>("Addelay");
    // Puts the last ad one whole delay before time zero. A delay of 30 gives -30, so the time
    // elapsed since then is already 30 at zero.
    hub.LastAdShownTime = -static_cast<float>(hub.AdDelay);
}

/// The values of `prefix`1 to `prefix``count`, without gaps for those that are missing.
std::vector<std::string> numbered(const Element& element, std::string_view prefix, int count) {
    // If numbers 1 and 3 are present and 2 is missing, the result has two values and the second
    // comes from number 3. A position in the result therefore need not be the number less one.
    std::vector<std::string> values;
    for (int i = 1; i <= count; ++i) {
        if (const Attribute* found = element.attribute(fmt::format("{}{}", prefix, i)))
            values.push_back(found->value);
    }
    return values;
}

}  // namespace

void XMLReader::describe(Schema<XMLReader>& schema) {
    schema.operation("LoadAllCommonXML", &XMLReader::LoadAllCommonXML)
        .operation("LoadMenuAdXML", &XMLReader::LoadMenuAdXML)
        .operation("LoadMenuAd", &XMLReader::LoadMenuAd)
        .operation("DownloadImg", &XMLReader::DownloadImg)
        .operation("IsFoundMGLink", &XMLReader::IsFoundMGLink);
}

void XMLReader::onStart() {
    run(LoadAllCommonXML());
    run(LoadMenuAdXML());
}

Routine XMLReader::LoadAllCommonXML() {
    std::optional<std::string> text;
    // `text` lives in this coroutine's frame, which outlasts the awaited fetch, so passing it by
    // reference is sound.
    co_await fetch(AdManager::instance->AllCommonUrl, text);
    if (text) applyCommonFile(*text);
}

void XMLReader::applyCommonFile(std::string_view text) {
    if (const auto root = parseFile(text, "common file")) {
        readUpToFirstMistake(*root, "GameData", [&] { ReadAllCommonXmlData(*root); });
    }
}

Routine XMLReader::LoadMenuAdXML() {
    std::optional<std::string> text;
    co_await fetch(AdManager::instance->MenuAdUrl, text);
    if (text) applyCategoryFile(*text);
}

void XMLReader::applyCategoryFile(std::string_view text) {
    // The push service is started even if the text cannot be parsed. After a successful parse that
    // call is the last step of ReadMenuAdXmlData, so it must not be repeated here.
    if (const auto root = parseFile(text, "category file")) {
        readUpToFirstMistake(*root, "games", [&] { ReadMenuAdXmlData(*root); });
    } else {
        NotificationController::instance->initPushLocally();
    }
}

void XMLReader::ReadAllCommonXmlData(const Element& MainNode) {
    log::debug("---------- ReadingXmlData ------------");
    AdManager& hub = *AdManager::instance;
    // Elements got through childOf are required: without "Desc", for instance, the prompts and the
    // rotation are already updated, while delays, share link, pages, push ids and more games keep
    // their values. The two optional elements come last.
    readPrompts(MainNode, hub);
    readRotation(childOf(MainNode, "AdType"), hub);
    hub.RateDesc = childOf(MainNode, "Desc").get("RateDesc");
    hub.ShareDesc = childOf(MainNode, "Desc").get("ShareDesc");
    readDelays(childOf(MainNode, "Addelay"), hub);
    hub.ShareUrl = childOf(MainNode, "shareLink").get("urlFB");
    readPages(childOf(MainNode, "AdIn"), hub.AdInPages);
    if (const Element* notification = MainNode.child("Notification")) readPushIds(*notification);
    if (const Element* moreGames = MainNode.child("moregames")) readMoreGames(*moreGames);
}

void XMLReader::readMoreGames(const Element& MoreGamesNode) {
    AdManager& hub = *AdManager::instance;
    hub.MgImgLinkList = numbered(MoreGamesNode, "mgImgLink", mostMoreGames);
    hub.MgLinkToList = numbered(MoreGamesNode, "mgLinkto", static_cast<int>(hub.MgImgLinkList.size()));
    // One empty slot per link, which DownloadImg relies on when it indexes both lists with the
    // same number. A slot stays null until its picture arrives.
    hub.MgImgList.assign(hub.MgImgLinkList.size(), nullptr);
    // Only the first download is started here; each one starts its successor.
    if (!hub.MgImgLinkList.empty()) run(DownloadImg(hub.MgImgLinkList.front(), 0));
}

void XMLReader::ReadMenuAdXmlData(const Element& MainMenuAdNode) {
    // An element named after the package id takes the place of "common" as a whole; the values of
    // the two are not mixed. "common" is required only if there is no such element.
    const Element* own = MainMenuAdNode.child(product::value("packageId"));
    log::debug("{}", own ? "---------- found" : "not found");
    if (own && own->has(pushIdsAttribute)) readPushIds(*own);

    const Element& node = own ? *own : childOf(MainMenuAdNode, "common");
    AdManager& hub = *AdManager::instance;
    hub.MenuAdImgLink = node.get("mimg");
    hub.MenuAdLinkTo = node.get("linkto");
    hub.MgLink = node.get("MgLink");
    hub.ExitLink = node.get("exitLink");

    WebViewController::instance->LoadDummyUrls();
    if (!hub.MenuAdImgLink.empty()) run(LoadMenuAd());
    // Has to come after readPushIds above, so that the service starts with ids that this text may
    // have brought.
    NotificationController::instance->initPushLocally();
}

Routine XMLReader::LoadMenuAd() {
    const web::Response reply = co_await web::get(AdManager::instance->MenuAdImgLink);
    // A failed request and an undecodable picture both end up as null here; only the log line
    // tells them apart.
    const auto picture = reply.ok() ? Texture::decode(reply.body) : nullptr;
    if (!picture) {
        log::debug("menuAd not loaded={}", reply.ok() ? "not a usable picture" : reply.error);
        co_return;
    }

    AdManager& hub = *AdManager::instance;
    log::debug("---------- OpenMenuScene from XML Reader is Menuloaded={}", log::flag(hub.IsMenuLoaded));
    hub.menuAdImg = picture;
    MenuAdPage::instance->SetMenuAdTexture();
    // The menu scene is opened from here only if the welcome gift page is not on display and the
    // stored flag says that the gift has been offered.
    if (!WelcomeGiftPage::instance->object().isActiveInScene() && serviceKeys::welcomeGiftOffered.isSet()) {
        hub.run(hub.OpenMenuScene(0, true));
    }
}

Routine XMLReader::DownloadImg(std::string url, int Index) {
    const Ref<AdManager> hub = AdManager::instance;
    // A link that occurs twice is downloaded once. With links A, B, A, slot 2 takes the picture of
    // slot 0 without a request.
    if (const int twin = IsFoundMGLink(Index); twin >= 0) {
        hub->MgImgList.at(Index) = hub->MgImgList[twin];
    } else {
        const web::Response reply = co_await web::get(url);
        // A later file has brought another list, and fetches its own pictures.
        if (Index >= std::ssize(hub->MgImgLinkList) || hub->MgImgLinkList[Index] != url) co_return;
        // After a failed request the slot stays null and the chain still goes on to the next
        // picture.
        if (reply.ok()) hub->MgImgList.at(Index) = Texture::decode(reply.body);
    }

    const int NextMGIndex = Index + 1;
    const auto pictures = static_cast<int>(hub->MgImgList.size());
    if (NextMGIndex < std::ssize(hub->MgLinkToList))
        run(DownloadImg(hub->MgImgLinkList.at(NextMGIndex), NextMGIndex));
    // With three pictures, index 2 makes NextMGIndex 3, which is past the last slot, and the list
    // is created for 3. The flag keeps a later chain from creating it again.
    if (NextMGIndex >= pictures && !LCMoreGames::instance->IsCreatedMGList)
        LCMoreGames::instance->CreateMGList(pictures);
}

int XMLReader::IsFoundMGLink(int Index) {
    const AdManager& hub = *AdManager::instance;
    for (int slot = 0; slot < std::ssize(hub.MgImgList); ++slot) {
        // Slots without a picture do not count, so a link whose download failed earlier is
        // requested again for its next slot.
        if (slot != Index && hub.MgImgList[slot] && hub.MgImgLinkList.at(slot) == hub.MgImgLinkList.at(Index))
            return slot;
    }
    return -1;
}

}  // namespace ridgerun

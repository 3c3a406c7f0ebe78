/*
 * Promotes one game at each opening and keeps the last tile's index in the settings store, so the
 * turn carries on in the next launch. CreateMGList should come before Open: while MgListCount is
 * 0, Open shows the first tile again and again.
 */
#include "services/promotion/LCMoreGames.h"

#include "platform/app/Application.h"
#include "platform/scene/Schema.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Picture.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {

const Registration<LCMoreGames> registration{"LCMoreGames"};

constexpr std::string_view lastShownKey = "LastShownMGIndex";

}  // namespace

void LCMoreGames::describe(Schema<LCMoreGames>& schema) {
    schema.field("MGList", &LCMoreGames::MGList)
        .field("IsCreatedMGList", &LCMoreGames::IsCreatedMGList)
        .field("MgListCount", &LCMoreGames::MgListCount)
        .field("instance", &instance)
        .operation("CreateMGList", &LCMoreGames::CreateMGList)
        .operation("Open", &LCMoreGames::Open)
        .operation("Close", &LCMoreGames::Close)
        .operation("MGBtnClick", &LCMoreGames::MGBtnClick);
}

void LCMoreGames::onCreate() {
    instance = this;
    Close();
}

void LCMoreGames::CreateMGList(int count) {
    MgListCount = count;
    IsCreatedMGList = true;
    const auto& pictures = AdManager::instance->MgImgList;
    // The hub's list and the scene's tiles may differ in length, so the shorter one sets the end.
    for (std::size_t i = 0; i < std::min(pictures.size(), MGList.size()); ++i) {
        if (pictures[i]) MGList[i]->get<Picture>()->texture = pictures[i];
    }
}

void LCMoreGames::Open() {
    if (AdManager::instance->MgImgList.empty()) return;
    object().setActive(true);
    // The tile of the previous opening is still active and would show beside the new one.
    for (const auto& tile : MGList) tile->setActive(false);
    if (MGList.empty()) return;

    const int last = SettingsStore::getInt(lastShownKey, -1);
    const int filledTiles = std::min(MgListCount, static_cast<int>(MGList.size()));
    // With three filled tiles, 0 leads to 1, 1 to 2, and 2 back to 0. Nothing stored (-1) or an
    // index beyond the filled tiles also gives 0.
    const int next = last >= 0 && last < filledTiles - 1 ? last + 1 : 0;
    MGList[next]->setActive(true);
    SettingsStore::setInt(lastShownKey, next);
}

void LCMoreGames::MGBtnClick(int index) {
    const auto& links = AdManager::instance->MgLinkToList;
    // An index without a link is ignored.
    if (index >= 0 && index < std::ssize(links)) application::openLink(links[index]);
}

}  // namespace ridgerun

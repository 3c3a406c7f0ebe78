// Rows of screen-texture tiles for the levels on this device. The menu's pages use the lists of editor/pages.

#include "editor/pages/prevCreated.h"
#include "editor/pages/prevDonloaded.h"
#include "editor/store/StoredLevels.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/settings/SettingsStore.h"

namespace ridgerun {
namespace {

constexpr float tilesPerScreen = 5.3f;

/// Makes a tile for each entry of `list` that has at least `shortest` characters. An entry that is left out
/// leaves a gap.
template <class TileComponent>
void layOutTiles(std::string_view list, std::size_t shortest, std::string_view pattern,
                 const Ref<Object>& holder) {
    const auto codes = strings::split(list, '_');
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i].size() < shortest) continue;
        const Vec3 place{static_cast<float>(i) / tilesPerScreen + 0.01f, 0.01f, 1};
        Object& tile = scene::instantiate(pattern, {place, noRotation, holder});
        tile.name = fmt::format("tile{}", i + 1);
        tile.get<TileComponent>()->levelName = codes[i];
    }
}

class createlevelsscroll final : public Behaviour {
public:
    static void describe(Schema<createlevelsscroll>& schema) {
        schema.field("mee", &mee)
            .field("createbuttonsholder", &createlevelsscroll::createbuttonsholder)
            .operation("setCreatedItems", &createlevelsscroll::setCreatedItems);
    }

    static inline Ref<createlevelsscroll> mee;

    void setCreatedItems() {
        const std::string list = SettingsStore::getString(storedLevels::created);
        log::debug("creating previous level box Items{}", list);
        layOutTiles<prevCreated>(list, 3, "Createlvlgroup", createbuttonsholder);
    }

private:
    void onStart() override { mee = this; }

    Ref<Object> createbuttonsholder;
};

class downloadlevelsscroll final : public Behaviour {
public:
    static void describe(Schema<downloadlevelsscroll>& schema) {
        schema.field("mee", &mee)
            .field("downloadbuttonsholder", &downloadlevelsscroll::downloadbuttonsholder)
            .operation("setDownloadedItems", &downloadlevelsscroll::setDownloadedItems);
    }

    static inline Ref<downloadlevelsscroll> mee;

    void setDownloadedItems() {
        // Not the key under which downloads are listed today.
        const std::string list = SettingsStore::getString("ulevels");
        log::debug("user player pref=={}", list);
        layOutTiles<prevDonloaded>(list, 0, "Downloadlevelsicon", downloadbuttonsholder);
    }

private:
    void onStart() override { mee = this; }

    Ref<Object> downloadbuttonsholder;
};

const Registration<createlevelsscroll> createdList{"createlevelsscroll"};
const Registration<downloadlevelsscroll> downloadedList{"downloadlevelsscroll"};

}  // namespace
}  // namespace ridgerun

#pragma once

#include <optional>
#include <string>

#include "editor/store/LevelDocument.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The store of user levels.
class LevelParser final : public Behaviour {
public:
    static inline Ref<LevelParser> mee;

    /// True while a level is being fetched or published; back keys do nothing then.
    static bool isWaiting() { return mee && mee->loadingscreen && mee->loadingscreen->isActive(); }

    static void loadMyObjectsAfterSceneLoad();
    static void shareMyLevelCode(const std::string& levelcodee);
    void saveToServer(bool local);
    void getLevelDataAt(const std::string& id, bool local);

    Ref<Object> loadingscreen;
};

}  // namespace ridgerun

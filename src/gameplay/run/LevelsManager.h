#pragma once

#include <array>
#include <memory>
#include <vector>

#include "gameplay/run/Levelhandler.h"

namespace ridgerun {

class Template;

struct Sky;

/// One level of a multiplayer world.
struct MultiPlayerWorlds {
    static void describe(Schema<MultiPlayerWorlds>& schema);

    std::shared_ptr<Template> Level;
    std::shared_ptr<Sky> SkyBox;
};

/// One multiplayer world.
struct MultiPlayerPackage {
    static void describe(Schema<MultiPlayerPackage>& schema);

    std::vector<MultiPlayerWorlds> Levels;
};

/// Places the chosen level with its sky and scenery. It does so when it is created, so the scene must list
/// it before the bike set-up, which reads the level's start.
class LevelsManager final : public Behaviour {
public:
    static void describe(Schema<LevelsManager>& schema);

    static inline Ref<LevelsManager> mee;
    /// Counted from 0. For a level that the world does not have, the nearest serves.
    static inline PerLaunch<int> levelToLoad{1};

    // Both are empty if the selected world does not exist.
    Ref<Object> gob;  ///< The placed level.
    Ref<Levelhandler> currentLvlObj;

private:
    void onCreate() override;
    void onStart() override;
    void place(const std::shared_ptr<Template>& level, const std::shared_ptr<Sky>& sky, Object& scenery);
    void measureRace() const;

    std::array<Ref<Object>, 2> Level_obj;  ///< The scenery of the canyon and of the harbour.
    std::array<std::shared_ptr<Sky>, 2> WorldSky;
    std::vector<std::shared_ptr<Template>> levels;
    std::vector<std::shared_ptr<Template>> levels_w2;
    std::array<MultiPlayerPackage, 3> MultiPlayerWorldList;  ///< Worlds 3 to 5.
};

}  // namespace ridgerun

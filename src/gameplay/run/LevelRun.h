#pragma once

#include <array>
#include <string>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class LevelComplte_Kovrin;
class Text;

/// One play of one level: what `GameController` and its twin of the editor and user levels do alike.
class LevelRun : public Behaviour {
public:
    static void describe(Schema<LevelRun>& schema);
    void GoHome();

protected:
    /// The music gives way to the fireworks and the fanfare.
    static void playFinishSounds();
    /// The music and the engine give way to the fail jingle.
    static void playFailSounds();

    /// Adds `LvlScore` to the stored total, and returns the sum.
    int storeScore() const;
    static int storedTotalScore();

    /// Sets off the fireworks about `anchor`, and opens the result page when the last has gone up.
    void celebrate(Vec3 anchor);
    void showSummary(const std::array<std::string, 3>& lines) const;

    int LvlScore = 0;

private:
    Routine fireworks(Vec3 anchor);

    Ref<LevelComplte_Kovrin> lvlCompleteScriptRef;
    std::array<Ref<Text>, 3> summaryTxts;
    std::array<float, 6> zpos{3, 1.5f, 0, 3, 1.5f, 0};  ///< How far left of the anchor each firework stands.
};

}  // namespace ridgerun

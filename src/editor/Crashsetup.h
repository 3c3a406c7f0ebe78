#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

struct Sky;

/// Sets the user-level scene up with the level's theme, pieces, finish and fall catcher, and opens the fail
/// screen when the older bike crashes there.
class Crashsetup final : public Behaviour {
public:
    static void describe(Schema<Crashsetup>& schema);

    static inline Ref<Crashsetup> mee;

    void ChangeThemeTo(int val);
    /// Puts the fall catcher well below `Lowestvaluey`.
    void Lowestvalue();
    /// Replaces the older bike with a new one at its last save point.
    Routine resetBikea();

    Ref<Object> NewlevelCompletesetup;  ///< The result screen that the older finish shows.

private:
    void onStart() override;
    void onLateUpdate() override;

    Ref<Object> originalBike;  ///< The older bike, if it is the one that rides here.
    Ref<Object> dummyBike;     ///< The marker at which a ride starts.
    std::vector<std::shared_ptr<Sky>> skybox;
    std::vector<Ref<Object>> themes;
    float Lowestvaluey = 0;
};

}  // namespace ridgerun

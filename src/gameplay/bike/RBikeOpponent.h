#pragma once

#include "gameplay/bike/TrialBike.h"

namespace ridgerun {

class Text;

/// The second bike of a race. It has no controls: it rides by the values that were last passed to it.
class RBikeOpponent final : public TrialBike {
public:
    static inline PerLaunch<Vec3> PositionUpdated;  ///< Where the last one was created.

    static void describe(Schema<RBikeOpponent>& schema);
    /// Empty in a scene that shows none.
    static Ref<RBikeOpponent> Instance();

    void PassJoyStickValues(float horiz, float vert);
    /// Puts the bike above that point in a second, unless a respawn is on its way.
    void Regenerate(Vec3 SafePoint);

    Ref<Object> oppPic;   ///< A portrait, which is hidden. May be empty.
    Ref<Text> Speed_txt;  ///< May be empty.

private:
    static inline Ref<RBikeOpponent> _instance;

    void onCreate() override;
    void onStart() override;
    void onPhysicsStep() override;
    Routine respawn(Vec3 point);
};

}  // namespace ridgerun

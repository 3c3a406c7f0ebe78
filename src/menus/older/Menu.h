#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The older generation's record of what is selected. Items count from 1.
class Menu final : public Behaviour {
public:
    static void describe(Schema<Menu>& schema);

    static inline PerLaunch<int> bikenumber;  ///< This and the next four are being viewed; "paint" is pants.
    static inline PerLaunch<int> helmetcount;
    static inline PerLaunch<int> jerseycount;
    static inline PerLaunch<int> packcount;
    static inline PerLaunch<int> paintcount;
    static inline PerLaunch<int> countbike{1};  ///< This and the next four are equipped.
    static inline PerLaunch<int> counthelmet{1};
    static inline PerLaunch<int> countjersey{1};
    static inline PerLaunch<int> countpack{1};
    static inline PerLaunch<int> countpaint{1};
    static inline PerLaunch<int> Levelnumber;
    static inline PerLaunch<int> skyboxnumber;    ///< The editor's theme; -1 before one is chosen.
    static inline PerLaunch<int> lvldistance{1};  ///< The length of an editor level, 1 to 3.
    static inline PerLaunch<bool> Isdialymode;    ///< The older daily challenge is being played.
    static inline PerLaunch<bool> islevelcomplete;
};

}  // namespace ridgerun

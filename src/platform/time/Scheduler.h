#pragma once

#include <deque>

#include "platform/scene/Callback.h"
#include "platform/time/Routine.h"

namespace ridgerun {

/// Holds the delayed calls and the waiting routines of all behaviours.
class Scheduler {
public:
    static Scheduler& current();

    /// A period of 0 means once.
    void schedule(float seconds, float period, Callback<> call);
    void cancel(const Callback<>& call);
    void cancelAll(const Component& owner);
    bool isScheduled(const Callback<>& call) const;

    void start(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);

    /// Makes the calls that are due, then resumes the routines, each in the order of asking.
    void advance();

private:
    struct DelayedCall {
        Callback<> call;  ///< Emptied to cancel it.
        double due;
        float period;
    };
    struct Running {
        Ref<Component> owner;  ///< Emptied to stop it.
        unsigned deactivations;
        Routine routine;

        void resume();
    };

    // Entries are added while others run, and a deque leaves those where they are.
    std::deque<DelayedCall> calls;
    std::deque<Running> routines;
};

}  // namespace ridgerun

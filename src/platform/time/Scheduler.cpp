/*
 * Runs delayed calls and routines from two queues. Cancelling and stopping only empty an entry, so
 * both can be done from inside a running call; the entry itself goes at the end of `advance`.
 * `start` runs a routine to its first wait at once, and `advance` takes it on from there.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/base/PerLaunch.h"
#include "platform/scene/Object.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {
PerLaunch<Scheduler> scheduler;
}

Scheduler& Scheduler::current() { return scheduler; }

void Scheduler::schedule(float seconds, float period, Callback<> call) {
    calls.push_back({std::move(call), frame::preciseTime() + seconds, period});
}

void Scheduler::cancel(const Callback<>& call) {
    for (DelayedCall& delayed : calls) {
        if (delayed.call == call) delayed.call = {};
    }
}

void Scheduler::cancelAll(const Component& owner) {
    for (DelayedCall& delayed : calls) {
        if (delayed.call.belongsTo(owner)) delayed.call = {};
    }
}

bool Scheduler::isScheduled(const Callback<>& call) const {
    return std::ranges::find(calls, call, &DelayedCall::call) != calls.end();
}

void Scheduler::start(Component& owner, Routine routine) {
    if (!owner.object().isActiveInScene()) return;
    routines.push_back({owner, owner.object().deactivations(), std::move(routine)});
    routines.back().resume();
}

void Scheduler::stopRoutines(const Component& owner) {
    for (Running& running : routines) {
        if (running.owner.get() == &owner) running.owner = {};
    }
}

void Scheduler::Running::resume() {
    bool finished = true;
    // A deactivation since the start has changed the count, so the routine ends even if the object
    // is active again by now.
    if (owner && owner->object().deactivations() == deactivations) {
        owner->guarded([&] { finished = routine.advance(); });
    }
    if (finished) owner = {};
}

void Scheduler::advance() {
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        DelayedCall& delayed = calls[i];
        if (!frame::hasReached(delayed.due)) continue;
        // A single call is emptied before it is made, so its entry no longer counts as scheduled
        // while it runs.
        const Callback<> call = delayed.period > 0 ? delayed.call : std::exchange(delayed.call, {});
        // Counted from the due time, not from now: due at 10.0 with a period of 0.5 and made at
        // 10.01, it is next due at 10.5.
        delayed.due += delayed.period;
        call();
    }
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) routines[i].resume();

    std::erase_if(calls, [](const DelayedCall& delayed) { return !delayed.call; });
    std::erase_if(routines, [](const Running& running) { return !running.owner; });
}

}  // namespace ridgerun

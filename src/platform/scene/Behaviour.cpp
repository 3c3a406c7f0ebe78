/*
 * Passes a behaviour's registration, routines and delayed calls on to the current stage and
 * scheduler, and keeps none of that state here.
 */
#include "platform/scene/Behaviour.h"

#include "platform/scene/Stage.h"
#include "platform/time/Scheduler.h"

namespace ridgerun {

// Runs before the derived class is constructed, so a virtual call made during `enlist` would not
// reach its hooks.
Behaviour::Behaviour() { Stage::current().enlist(*this); }

void Behaviour::run(Routine routine) { Scheduler::current().start(*this, std::move(routine)); }
void Behaviour::stopRoutines() { Scheduler::current().stopRoutines(*this); }
void Behaviour::cancelDelayedCalls() { Scheduler::current().cancelAll(*this); }

void Behaviour::schedule(float seconds, float period, Callback<> call) {
    Scheduler::current().schedule(seconds, period, std::move(call));
}
void Behaviour::cancel(const Callback<>& call) { Scheduler::current().cancel(call); }
bool Behaviour::isScheduled(const Callback<>& call) { return Scheduler::current().isScheduled(call); }

}  // namespace ridgerun

/*
 * Steps a routine from one wait to the next; a routine that awaits another steps it from inside
 * its own wait condition.
 */
#include "platform/time/Routine.h"

#include <cmath>

#include "platform/time/Frame.h"

namespace ridgerun {

bool Routine::advance() {
    promise_type& promise = handle.promise();
    if (handle.done() || (promise.hasSubject && !promise.subject.holds())) return true;
    // A wait begun in this frame is not asked until a later one, so `nextFrame`, whose condition
    // is always true, still lasts a frame.
    if (promise.waitIsOver && (promise.waitingSince == frame::count() || !promise.waitIsOver())) return false;

    promise.waitIsOver = nullptr;
    promise.waitingSince = frame::count();
    handle.resume();
    if (promise.fault) std::rethrow_exception(promise.fault);
    return handle.done();
}

Wait seconds(float duration) {
    return until([end = frame::preciseTime() + duration] { return frame::hasReached(end); });
}

Wait nextFrame() {
    return until([] { return true; });
}

}  // namespace ridgerun

/*
 * Takes a hold on game time when enabled and releases it when disabled, one for one.
 */
#include "platform/ui/TimeHold.h"

#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<TimeHold> registration{"TimeHold"};

}  // namespace

void TimeHold::onEnable() { frame::hold(); }

void TimeHold::onDisable() { frame::release(); }

}  // namespace ridgerun

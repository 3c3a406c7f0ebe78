#pragma once

#include "platform/scene/Object.h"

namespace ridgerun {

/// Turns a row of buttons, whose pages lie a screen apart, by one page: `step` is 1 or -1 and `page` counts
/// from 1. False, and nothing changes, if there is no such page among the first `pageCount`, which is at
/// most 5.
bool turnStrip(const Ref<Object>& strip, int& page, int step, int pageCount);

}  // namespace ridgerun

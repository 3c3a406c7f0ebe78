#pragma once

#include "platform/base/Log.h"

namespace ridgerun {

/// The script makes no sense. Any other `Fault` means that the game didn't do what the script expected.
class BadScript : public Fault {
public:
    using Fault::Fault;
};

}  // namespace ridgerun

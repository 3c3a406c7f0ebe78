#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Text;

/// Keeps the daily challenge to one in 24 hours. It checks each time its page opens.
class Daily_New final : public Behaviour {
public:
    static void describe(Schema<Daily_New>& schema);

    void CheckAvailability();
    /// Starts the next window if none is running. False, with nothing changed, if the stored time cannot be
    /// read.
    bool ValidateDailyTime();

private:
    void onEnable() override { CheckAvailability(); }

    Ref<Text> timeTxt;
    std::int64_t remainingTime = 0;  ///< Seconds to the end of the window, at the last check.
};

}  // namespace ridgerun

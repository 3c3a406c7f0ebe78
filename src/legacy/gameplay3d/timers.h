#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class ScreenText;

/// Counts a day down in the text "CountDowntimer", and goes on through scene changes.
class timers final : public Behaviour {
public:
    static void describe(Schema<timers>& schema);

private:
    void onCreate() override { object().keepAcrossScenes(); }
    void onStart() override;
    void onUpdate() override;

    static inline Ref<ScreenText> displaytimer;

    bool startime = false;  ///< It stands still until this is set.
    float sec = 60;
    int min = 59;
    int hou = 23;
    std::string timedis;
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A screen that on a phone would belong to another app: the game is paused for as long as it is up,
/// and the back key cancels it.
class SystemScreen : public Behaviour {
public:
    static void describe(Schema<SystemScreen>& schema);

    bool isOpen() const { return object().isActive(); }
    void accept() { close(true); }
    void cancel() { close(false); }

protected:
    /// `onAnswer` hears whether it was accepted, once the game runs again.
    void open(Callback<bool> onAnswer = {});

private:
    bool runsWhilePaused() const override { return true; }
    void onLateUpdate() override;
    void close(bool accepted);

    Callback<bool> answer;
};

}  // namespace ridgerun

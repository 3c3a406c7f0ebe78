#pragma once

#include <deque>
#include <string>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Text;

/// A message at the edge of the screen that holds nothing up and goes away by itself: a toast, or with
/// buttons a notification. Messages that come while one is showing wait their turn.
class Banner final : public Behaviour {
public:
    static void describe(Schema<Banner>& schema);

    /// `onAnswer` hears whether it was accepted. Saying what is already showing only keeps that up longer.
    void show(std::string text, Callback<bool> onAnswer = {});
    void accept() { finish(true); }
    void dismiss() { finish(false); }

private:
    struct Message {
        std::string text;
        Callback<bool> onAnswer;
    };

    bool runsWhilePaused() const override { return true; }
    void onUpdate() override;
    void present();
    void finish(bool accepted);

    Ref<Object> card;  ///< The part that pops up.
    Ref<Text> label;
    float duration = 2;  ///< Unscaled seconds.

    std::deque<Message> messages;
    float timeLeft = 0;
};

}  // namespace ridgerun

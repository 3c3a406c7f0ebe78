/*
 * Shows queued messages one at a time, with the front of the queue as the one on screen. A button,
 * the timer or an outside dismiss all end in finish, which removes the front message, presents the
 * next or hides the object, and then answers.
 */
#include "platform/clients/screens/Banner.h"

#include <algorithm>

#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<Banner> registration{"Banner"};

constexpr float unfoldSeconds = 0.2f;

}  // namespace

void Banner::describe(Schema<Banner>& schema) {
    schema.field("card", &Banner::card)
        .field("label", &Banner::label)
        .field("duration", &Banner::duration)
        .operation("accept", &Banner::accept)
        .operation("dismiss", &Banner::dismiss);
}

void Banner::show(std::string text, Callback<bool> onAnswer) {
    // A repeat of the last message replaces it together with its callback. If it was the only one,
    // the size is 1 again and present restarts its time.
    if (!messages.empty() && messages.back().text == text) messages.pop_back();
    messages.push_back({std::move(text), std::move(onAnswer)});
    if (messages.size() == 1) present();
}

void Banner::present() {
    label->text = messages.front().text;
    timeLeft = duration;
    card->setLocalScale({1, 0, 1});
    object().setActive(true);
}

void Banner::onUpdate() {
    timeLeft -= frame::step;
    if (timeLeft <= 0) return dismiss();
    // The smallest of the three gives unfolding, folding and the full size between them. With a
    // duration of 2, both 0.1 seconds after the start and 0.1 before the end give 0.1 / 0.2 = 0.5.
    const float unfolded = std::min({(duration - timeLeft) / unfoldSeconds, timeLeft / unfoldSeconds, 1.0f});
    card->setLocalScale({1, eased(Ease::easeOutBack, unfolded), 1});
}

void Banner::finish(bool accepted) {
    if (messages.empty()) return;
    // Copied because pop_front destroys the message. The call comes last, so a callback that shows
    // another message finds the queue settled and its banner is not hidden again.
    const Callback<bool> onAnswer = messages.front().onAnswer;
    messages.pop_front();
    if (messages.empty()) {
        object().setActive(false);
    } else {
        present();
    }
    onAnswer(accepted);
}

}  // namespace ridgerun

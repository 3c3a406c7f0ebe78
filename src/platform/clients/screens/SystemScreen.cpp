#include "platform/clients/screens/SystemScreen.h"

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"

namespace ridgerun {

void SystemScreen::describe(Schema<SystemScreen>& schema) {
    schema.operation("accept", &SystemScreen::accept).operation("cancel", &SystemScreen::cancel);
}

void SystemScreen::open(Callback<bool> onAnswer) {
    answer = std::move(onAnswer);
    object().setActive(true);
    application::setPaused(true);
}

// Late in the frame, so that the game, once it runs again, does not answer the same key press.
void SystemScreen::onLateUpdate() {
    if (input::backPressed()) cancel();
}

void SystemScreen::close(bool accepted) {
    if (!isOpen()) return;
    object().setActive(false);
    application::setPaused(false);
    std::exchange(answer, {})(accepted);
}

}  // namespace ridgerun

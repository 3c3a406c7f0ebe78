/*
 * Queues the binding each time the object is enabled; hiding the object before the delay ends
 * cancels the call.
 */
#include "menus/WhenShown.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<WhenShown> registration{"WhenShown"};

}  // namespace

void WhenShown::describe(Schema<WhenShown>& schema) {
    schema.field("call", &WhenShown::call).field("delay", &WhenShown::delay);
}

void WhenShown::onEnable() {
    after(delay, [this] { call(); });
}

}  // namespace ridgerun

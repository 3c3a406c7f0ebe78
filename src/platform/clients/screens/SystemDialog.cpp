/*
 * Puts a subject on a system screen and opens it for a yes or no. The text is set before opening,
 * and the answer goes to the given callback.
 */
#include "platform/clients/screens/SystemDialog.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {
const Registration<SystemDialog> registration{"SystemDialog"};
}

void SystemDialog::describe(Schema<SystemDialog>& schema) {
    schema.inherit<SystemScreen>().field("subject", &SystemDialog::subject);
}

void SystemDialog::ask(std::string text, Callback<bool> onAnswer) {
    subject->text = std::move(text);
    open(std::move(onAnswer));
}

}  // namespace ridgerun

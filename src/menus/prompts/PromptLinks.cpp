/*
 * Passes presses on the prompts' buttons on to AdManager; share, follow and moreGames do nothing
 * while it has no instance.
 */
#include "menus/prompts/PromptLinks.h"

#include "platform/resources/Product.h"
#include "platform/scene/Schema.h"
#include "services/AdManager.h"

namespace ridgerun {
namespace {
const Registration<PromptLinks> registration{"PromptLinks"};
}

void PromptLinks::describe(Schema<PromptLinks>& schema) {
    schema.operation("rate", &PromptLinks::rate)
        .operation("share", &PromptLinks::share)
        .operation("follow", &PromptLinks::follow)
        .operation("moreGames", &PromptLinks::moreGames);
}

// openStorePage is called on the class, so rating needs no instance, unlike the other links. The
// product's own packageId selects the page.
void PromptLinks::rate() { AdManager::openStorePage(product::value("packageId")); }

void PromptLinks::share() {
    if (AdManager::instance) AdManager::instance->ShareIT();
}

void PromptLinks::follow() {
    if (AdManager::instance) AdManager::instance->FBLike(0);
}

void PromptLinks::moreGames() {
    if (AdManager::instance) AdManager::instance->ShowMoreGames();
}

}  // namespace ridgerun

/*
 * Waits half a second after the start, then writes the stored launch count once, provided that its
 * switch is on.
 */
#include "platform/scene/Behaviour.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Text.h"
#include "services/ServiceKeys.h"

namespace ridgerun {
namespace {

/// Writes the number of launches into the text on its object.
class Session_N_PageNav_CountDisplay final : public Behaviour {
public:
    static void describe(Schema<Session_N_PageNav_CountDisplay>& schema) {
        schema.field("isSessionNavteCount", &Session_N_PageNav_CountDisplay::isSessionNavteCount)
            .operation("SetNavigationCountDisplay",
                       &Session_N_PageNav_CountDisplay::SetNavigationCountDisplay);
    }

private:
    // The count is read when the delay ends, not when it begins, so a number stored in that half
    // second is still the one shown.
    void onStart() override { after(0.5f, &Session_N_PageNav_CountDisplay::SetNavigationCountDisplay); }

    void SetNavigationCountDisplay() {
        if (!isSessionNavteCount) return;
        // The text must sit on this same object. While no count is stored, it reads
        // "SessionCount=1".
        object().get<Text>()->text =
            fmt::format("SessionCount={}", SettingsStore::getInt(serviceKeys::sessionCount, 1));
    }

    bool isSessionNavteCount = false;  ///< Switches it on.
};

const Registration<Session_N_PageNav_CountDisplay> registration{"Session_N_PageNav_CountDisplay"};

}  // namespace
}  // namespace ridgerun

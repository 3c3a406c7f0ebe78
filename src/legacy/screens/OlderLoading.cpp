#include "core/loading.h"
#include "legacy/screens/OlderScreen.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

/// Works the scene "Loading": it opens the editor if `loading::levelname` names that, and otherwise the older
/// level that was picked.
class OlderLoading final : public Behaviour {
    static constexpr float secondsShown = 0.8f;

    void onStart() override { after(secondsShown, &OlderLoading::open); }

    void open() {
        if (*loading::levelname == "LevelEditor") return scene::load(*loading::levelname);
        olderScreen::loadPickedLevel();
    }
};

const Registration<OlderLoading> registration{"OlderLoading"};

}  // namespace
}  // namespace ridgerun

#include "legacy/screens/widgets/GUIItils.h"

#include "legacy/screens/OlderScreen.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

constexpr float smallestScreen = 480;

/// Fits its own object's texture, after taking a name that its namesakes under other parents don't share.
class fittext final : public Behaviour {
public:
    static void describe(Schema<fittext>& schema) { schema.field("aa", &fittext::aa); }

private:
    void onStart() override {
        const Ref<Object> parent = object().parent();
        if (parent && parent->name != "NewLevelComplete") object().name += "a_" + parent->name;
        aa = GUIItils::FindAndFit(object().name);
    }

    Ref<ScreenTexture> aa;  ///< What it fitted.
};

const Registration<fittext> textRegistration{"fittext"};
const Registration<GUIItils> registration{"GUIItils"};

}  // namespace

void GUIItils::describe(Schema<GUIItils>& schema) {
    schema.inherit<SharedFit>().operation("FindAndFit", &FindAndFit);
}

Ref<ScreenTexture> GUIItils::FindAndFit(std::string_view buttonName) {
    ScreenTexture& texture = olderScreen::texture(buttonName);
    fitAtCorner(texture, factors, smallestScreen);
    return texture;
}

}  // namespace ridgerun

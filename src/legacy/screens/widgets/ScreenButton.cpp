#include "platform/gui/ScreenTexture.h"
#include "platform/input/Input.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Binding.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

/// Lets a screen texture that no behaviour hit-tests run a binding.
class ScreenButton final : public Behaviour {
public:
    static void describe(Schema<ScreenButton>& schema) { schema.field("onClick", &ScreenButton::onClick); }

private:
    void onUpdate() override {
        if (input::pointerPressed() && object().get<ScreenTexture>()->hitTest(input::pointer())) onClick();
    }

    Binding onClick;
};

const Registration<ScreenButton> registration{"ScreenButton"};

}  // namespace
}  // namespace ridgerun

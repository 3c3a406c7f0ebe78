#include "platform/render/Display.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Canvas.h"

namespace ridgerun {
namespace {

/// Makes a child of a canvas slide with a page of screen textures, which is in view when it stands at zero.
class RidesOnPage final : public Behaviour {
public:
    static void describe(Schema<RidesOnPage>& schema) { schema.field("page", &RidesOnPage::page); }

private:
    void onLateUpdate() override {
        object().setLocalPosition({Vec2{page->position()} * display::size() / Canvas::scaleFactor(), 0});
    }

    Ref<Object> page;
};

const Registration<RidesOnPage> registration{"RidesOnPage"};

}  // namespace
}  // namespace ridgerun

#include "editor/MainView.h"
#include "editor/tools/RTController.h"
#include "editor/tutorial/TutorialCheck.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

/// Brings in what each step of the older tutorial needs. The pieces that it asks for are in no catalogue, so
/// they wait in its scene.
class TutorialProps final : public Behaviour {
public:
    struct Prop {
        static void describe(Schema<Prop>& schema) {
            schema.field("item", &Prop::item).field("step", &Prop::step).field("guide", &Prop::guide);
        }

        Ref<Object> item;  ///< Inactive until its step.
        int step = 0;
        Ref<Object> guide;  ///< Makes it a piece for the tool, which settles here when its step is over.
    };

    static void describe(Schema<TutorialProps>& schema) { schema.field("props", &TutorialProps::props); }

private:
    void onUpdate() override {
        const int step = TutorialCheck::HelpCount;
        const int left = std::exchange(seenStep, step);
        if (left == step) return;
        for (const Prop& prop : props) {
            if (prop.item && prop.step == step) bringIn(prop);
            if (prop.item && prop.step == left && prop.guide) settle(prop);
        }
    }

    static void bringIn(const Prop& prop) {
        prop.item->setActive(true);
        if (!prop.guide) return;
        MainView::addToLevel(*prop.item);
        RTController::instance->select(*prop.item);
    }

    /// A step passes on a rough fit, but the ride needs an exact one.
    static void settle(const Prop& prop) {
        RTController::instance->dropSelection();
        prop.guide->setActive(false);
        tween::moveTo(prop.item, tween::all(prop.guide->position()), {.time = 0.4f});
        tween::rotateTo(prop.item, tween::all(prop.guide->euler()), {.time = 0.4f});
    }

    std::vector<Prop> props;
    int seenStep = -1;
};

const Registration<TutorialProps> registration{"TutorialProps"};

}  // namespace
}  // namespace ridgerun

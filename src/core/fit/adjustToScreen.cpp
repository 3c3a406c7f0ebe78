#include "core/fit/UIResolutionSet.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

/// Fits one object by the factor of the last `UIResolutionSet`.
class adjustToScreen final : public Behaviour {
public:
    static void describe(Schema<adjustToScreen>& schema) {
        schema.field("ShouldScale", &adjustToScreen::ShouldScale).field("scalexy", &adjustToScreen::scalexy);
    }

private:
    void onStart() override {
        const float factor = UIResolutionSet::Multiplier;
        if (factor == 0) return;  // Nothing has measured the screen.

        object().setPosition(object().position() * Vec3{factor, 1, 1});
        if (ShouldScale) {
            object().setLocalScale(object().localScale() * Vec3{factor, 1, 1});
        } else if (scalexy) {
            object().setLocalScale(UIResolutionSet::checkScale(object().localScale()));
        }
    }

    bool ShouldScale = false;  ///< Stretches x; it goes before `scalexy`.
    bool scalexy = false;
};

const Registration<adjustToScreen> registration{"adjustToScreen"};

}  // namespace
}  // namespace ridgerun

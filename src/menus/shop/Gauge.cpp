/*
 * Moves a bar's fill a step closer each frame to the number in a text, so changes appear
 * gradually.
 */
#include "menus/shop/Gauge.h"

#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<Gauge> registration{"Gauge"};

constexpr float followRate = 8;

}  // namespace

void Gauge::describe(Schema<Gauge>& schema) {
    schema.field("figure", &Gauge::figure).field("bar", &Gauge::bar);
}

void Gauge::onUpdate() {
    // A text of 85 aims at 0.85; one that cannot be read as a number aims at 0.
    bar->fillAmount =
        blend(bar->fillAmount, strings::toFloat(figure->text).value_or(0) / 100, followRate * frame::delta());
}

}  // namespace ridgerun

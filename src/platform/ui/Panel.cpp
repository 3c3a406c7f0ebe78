/*
 * Describes a panel's fields and hands its look, colour and fill to the painter. The panel passes
 * itself as the look, being a PanelLook by inheritance.
 */
#include "platform/ui/Panel.h"

#include "platform/sprites/LookFields.h"
#include "platform/sprites/Paint.h"

namespace ridgerun {
namespace {

const Registration<Panel> registration{"Panel"};

}  // namespace

void Panel::describe(Schema<Panel>& schema) {
    schema.inherit<Graphic>().field("fill", &Panel::fill).field("fillAmount", &Panel::fillAmount);
    describePanelLook(schema);
}

void Panel::draw(SpriteBatch& batch, Rect area) const {
    paint::panel(batch, area, *this, color, {fill, fillAmount});
}

}  // namespace ridgerun

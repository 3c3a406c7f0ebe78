#pragma once

#include "platform/sprites/Looks.h"
#include "platform/ui/Graphic.h"

namespace ridgerun {

/// A plate, bar, disc or ring, drawn with smooth edges at any size.
class Panel final : public Graphic, public PanelLook {
public:
    static void describe(Schema<Panel>& schema);
    Panel() { blocksTouches = true; }

    void draw(SpriteBatch& batch, Rect area) const override;

    Fill fill = Fill::rightwards;
    float fillAmount = 1;
};

}  // namespace ridgerun

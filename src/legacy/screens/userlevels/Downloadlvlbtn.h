#pragma once

#include <string>

#include "platform/gui/Gui.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The older menu's field for a level code, with the buttons that fetch the level and that go back.
class Downloadlvlbtn final : public Behaviour {
public:
    static void describe(Schema<Downloadlvlbtn>& schema);

    static inline Ref<Downloadlvlbtn> meee;
    /// The field's left edge is the screen's width over this.
    static inline PerLaunch<float> lvlnametext{-2.6f};

    /// A press, in pixels from the bottom left.
    void clickcontrol(float x, float y);

private:
    void onStart() override;
    void onUpdate() override;
    void onGui() override;

    std::string LevelNametext = "LEVEL CODE";
    GuiStyle username_style;
};

}  // namespace ridgerun

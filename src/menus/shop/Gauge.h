#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Panel;
class Text;

/// A bar that follows the percentage written in a text.
class Gauge final : public Behaviour {
public:
    static void describe(Schema<Gauge>& schema);

private:
    void onUpdate() override;

    Ref<Text> figure;
    Ref<Panel> bar;
};

}  // namespace ridgerun

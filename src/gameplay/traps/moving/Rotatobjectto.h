#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Turns about one axis when its zone fires, and may slide as it does.
class Rotatobjectto final : public Behaviour {
public:
    static void describe(Schema<Rotatobjectto>& schema);
    void Startnow();

private:
    float Timetofinish = 3;
    float delayvalue = 0;
    float Xamout = 0;      ///< The world x at which the slide ends.
    float Anglevalue = 0;  ///< The local angle at which the turn ends.
    std::string Axisname = "z";
    bool MoveX = false;
};

}  // namespace ridgerun

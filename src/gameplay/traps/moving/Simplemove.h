#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Slides along one axis when its zone fires.
class Simplemove final : public Behaviour {
public:
    static void describe(Schema<Simplemove>& schema);
    void Startnow();

private:
    std::string Axisname = "x";
    float timetofinish = 1;
    float Valuetomove = 0;  ///< The local coordinate at which it ends.
    float delayvalue = 0;
};

}  // namespace ridgerun

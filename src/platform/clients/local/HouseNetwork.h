#pragma once

#include "platform/clients/screens/HouseAdCard.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// What the device's three ad networks have in common: they serve the house card, and like any other
/// network they need an id and a connection.
class HouseNetwork : public Behaviour {
public:
    static void describe(Schema<HouseNetwork>& schema);

protected:
    static constexpr float loadSeconds = 0.25f;

    bool canServe() const;

    Ref<HouseAdCard> card;
    bool initialised = false;
};

}  // namespace ridgerun

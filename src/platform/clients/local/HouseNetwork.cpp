/*
 * Registers the `card` field, and tests the connection afresh at each call rather than remembering
 * it.
 */
#include "platform/clients/local/HouseNetwork.h"

#include "platform/net/Web.h"
#include "platform/scene/Schema.h"

namespace ridgerun {

void HouseNetwork::describe(Schema<HouseNetwork>& schema) { schema.field("card", &HouseNetwork::card); }

bool HouseNetwork::canServe() const { return initialised && web::isReachable(); }

}  // namespace ridgerun

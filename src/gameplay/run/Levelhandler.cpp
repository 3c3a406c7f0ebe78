/*
 * Exposes a level's start object to the scene data; `LevelsManager` looks this component up on the
 * level it places.
 */
#include "gameplay/run/Levelhandler.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Levelhandler> registration{"Levelhandler"};

}  // namespace

void Levelhandler::describe(Schema<Levelhandler>& schema) {
    schema.field("BikeStartPos", &Levelhandler::BikeStartPos);
}

}  // namespace ridgerun

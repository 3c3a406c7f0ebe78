/*
 * Registers the behaviour as "Recorder" and gives the schema its fields and operations by name;
 * `eachFrame` and `notes` are left out, so they cannot be reached through the schema.
 */
#include "support/Recorder.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<Recorder> registration{"Recorder"};
}

void Recorder::Row::describe(Schema<Row>& schema) {
    schema.field("count", &Row::count).field("target", &Row::target);
}

void Recorder::describe(Schema<Recorder>& schema) {
    schema.field("number", &Recorder::number)
        .field("target", &Recorder::target)
        .field("peers", &Recorder::peers)
        .field("rows", &Recorder::rows)
        .field("action", &Recorder::action)
        .operation("ring", &Recorder::ring)
        .operation("note", &Recorder::note);
}

}  // namespace ridgerun

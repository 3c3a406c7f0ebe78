/*
 * Writes draw queues into its renderer's shared materials once, at the start, and leaves them
 * alone afterwards.
 */
#include "gameplay/scenery/SetRenderQueue.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<SetRenderQueue> registration{"SetRenderQueue"};

}  // namespace

void SetRenderQueue::describe(Schema<SetRenderQueue>& schema) {
    schema.field("queue", &SetRenderQueue::queue).field("queues", &SetRenderQueue::queues);
}

void SetRenderQueue::onStart() {
    const Ref<Renderer> renderer = object().get<Renderer>();
    if (!renderer || renderer->materialCount() == 0 || queues.empty()) return;
    renderer->sharedMaterial()->queue = queue;
    // Stops at the shorter list: with three queues and two materials the third queue is unused,
    // and with one queue the second material keeps its own.
    for (std::size_t index = 0; index < std::min(queues.size(), renderer->materialCount()); ++index)
        renderer->sharedMaterial(index)->queue = queues[index];
}

}  // namespace ridgerun

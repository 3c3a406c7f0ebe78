/*
 * Allocates and frees the block behind a `Lifeline`; `Referable` makes it with one holder, its
 * own.
 */
#include "platform/scene/Ref.h"

#include "platform/base/Log.h"

namespace ridgerun {

void Lifeline::release(Shared* shared) { delete shared; }

Referable::Referable() { life.shared = new Lifeline::Shared; }

void throwEmptyRef() { throw Fault{"used an empty reference"}; }

}  // namespace ridgerun

#pragma once

#include "platform/render/Model.h"

namespace ridgerun {

/// Builds the shapes, groups and parts that are the children of `element`. docs/models.md lists them.
Model readModel(const Element& element);

}  // namespace ridgerun

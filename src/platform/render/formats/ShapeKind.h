#pragma once

#include <string_view>

#include "platform/render/Mesh.h"

namespace ridgerun {

struct Element;

/// A shape as it is written in a model.
struct ShapeKind {
    /// Null if no shape is called that.
    static const ShapeKind* named(std::string_view name);

    std::string_view name;
    std::string_view attributes;  ///< Its own, between blanks.
    Mesh (*make)(const Element& element);
};

}  // namespace ridgerun

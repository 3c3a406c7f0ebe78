#pragma once

#include "platform/scene/Object.h"

/// Traps know the bike by the names of its colliders.
namespace ridgerun {

inline bool isFrontWheel(const Object& object) { return object.name == "coll_front_wheel"; }
inline bool isWheel(const Object& object) { return isFrontWheel(object) || object.name == "coll_rear_wheel"; }

}  // namespace ridgerun

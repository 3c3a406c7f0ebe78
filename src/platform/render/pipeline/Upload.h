#pragma once

#include <memory>

namespace ridgerun {

/// Where the renderer keeps its own copy of a mesh or picture once it has drawn it. A copy of the owner
/// starts without one, so the way to change something that has been drawn is to assign to it or to change a
/// copy.
struct Upload {
    Upload() = default;
    Upload(const Upload&) noexcept {}
    Upload& operator=(const Upload& other) noexcept {
        if (this != &other) data.reset();
        return *this;
    }

    mutable std::shared_ptr<void> data;
};

}  // namespace ridgerun

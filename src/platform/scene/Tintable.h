#pragma once

#include "platform/base/Math.h"

namespace ridgerun {

/// A component with a colour that tweens can fade.
class Tintable {
public:
    virtual Color tint() const = 0;
    virtual void setTint(Color color) = 0;

protected:
    ~Tintable() = default;
};

}  // namespace ridgerun

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace ridgerun {

class Twins;
struct Operation;

/// Operations that content attaches to a control, with ";" between them:
///
///     PausePage/Pause_Kovrin.Replay     a component of the named object
///     Pause_Kovrin.Replay               the nearest such component, or a static operation
///     Shop/UpgradePage_Kovrin.Pick(3)   with arguments
///     Help/Object.setActive(true)       the object itself
class Binding {
public:
    Binding() = default;
    /// Looks the targets up from `owner`; throws a `Fault` if one is missing.
    Binding(std::string_view text, Object& owner);

    explicit operator bool() const { return !calls.empty(); }
    void operator()() const;

    void repoint(const Twins& twins);

private:
    struct Call {
        Ref<Object> object;
        Ref<Component> component{};
        const Operation* operation = nullptr;  ///< Null for `Object.setActive`.
        std::vector<std::string> arguments{};
    };
    static Call resolve(std::string_view text, Object& owner);

    std::vector<Call> calls;
};

}  // namespace ridgerun

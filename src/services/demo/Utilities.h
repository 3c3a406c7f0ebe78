#pragma once

#include <string_view>

#include "platform/scene/Callback.h"
#include "platform/scene/Object.h"

// Two small tools that the kit offers to the games built on it. This game needs neither.
namespace ridgerun {

/// Lets any object tell whoever listens that it moves.
class DaskoCustomEvent final : public Component {
public:
    using CustomEvent = Callback<Object&>;

    static inline Event<Object&> onSomeBodyMoving;

    static void tellIamMoving(Object& mover) { onSomeBodyMoving.raise(mover); }
};

class emailValidator final : public Component {
public:
    static void describe(Schema<emailValidator>& schema);

    /// Letters, digits, hyphens and dots around one at sign, with a well-known or two-letter ending.
    static bool IsValidEmail(std::string_view email);
};

}  // namespace ridgerun

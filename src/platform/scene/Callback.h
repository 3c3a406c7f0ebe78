#pragma once

#include <array>
#include <bit>
#include <functional>
#include <vector>

#include "platform/scene/Component.h"

namespace ridgerun {

/// A call back into a component: `{this, &Page::Close}` or `{this, [this] { ... }}`.
/// Nothing happens once the component is destroyed, and a fault in the call stays in it.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Owner, class Class>
    Callback(Owner* component, void (Class::*method)(Args...))
        : owner(component),
          function([component, method](Args... args) { (component->*method)(args...); }),
          identity(std::bit_cast<Identity>(method)) {}

    Callback(Component* component, std::function<void(Args...)> work)
        : owner(component), function(std::move(work)) {}

    explicit operator bool() const { return static_cast<bool>(owner); }

    void operator()(Args... args) const {
        if (owner) owner->guarded([&] { function(args...); });
    }

    bool belongsTo(const Component& component) const { return owner.get() == &component; }

    /// The same method of the same component; any two lambdas of one component count as equal.
    bool operator==(const Callback& other) const {
        return owner == other.owner && identity == other.identity;
    }

private:
    using Identity = std::array<std::byte, sizeof(void (Component::*)())>;

    Ref<Component> owner;
    std::function<void(Args...)> function;
    Identity identity{};
};

/// Subscribers are called in the order in which they were added; destroyed ones are skipped.
template <class... Args>
class Event {
public:
    void add(Callback<Args...> subscriber) {
        std::erase_if(subscribers, [](const auto& other) { return !other; });
        subscribers.push_back(std::move(subscriber));
    }

    void remove(const Callback<Args...>& subscriber) { std::erase(subscribers, subscriber); }

    void raise(Args... args) const {
        // A copy, because a subscriber may add or remove others.
        for (const auto& subscriber : std::vector{subscribers}) subscriber(args...);
    }

private:
    std::vector<Callback<Args...>> subscribers;
};

}  // namespace ridgerun

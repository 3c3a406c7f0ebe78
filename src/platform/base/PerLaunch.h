#pragma once

#include <memory>
#include <utility>

namespace ridgerun {

/// What every `PerLaunch` has in common: a place in the list that the end of a launch walks.
class LaunchState {
public:
    LaunchState(const LaunchState&) = delete;
    LaunchState& operator=(const LaunchState&) = delete;

    static void resetAll() {
        for (LaunchState* state = newest; state; state = state->older) state->reset();
    }

protected:
    LaunchState() : older(std::exchange(newest, this)) {}
    ~LaunchState() = default;

private:
    virtual void reset() = 0;

    static inline constinit LaunchState* newest = nullptr;
    LaunchState* older;
};

/// A static that goes back to its first value when a launch ends, so one process can run many launches.
/// Reads and assigns like a `T`; `*` and `->` reach the value itself. A static `Ref` or `Event` needs
/// none: it empties itself. Only for variables of static storage.
template <class T>
class PerLaunch final : LaunchState {
public:
    PerLaunch() = default;
    explicit PerLaunch(T first) : value(first), restore(std::make_unique<T>(std::move(first))) {
        copy = [](T& to, const T& from) { to = from; };
    }

    PerLaunch& operator=(T next) {
        value = std::move(next);
        return *this;
    }
    PerLaunch& operator=(const PerLaunch& other) {
        if (this != &other) value = other.value;
        return *this;
    }
    T& operator+=(const T& amount) { return value += amount; }
    T& operator-=(const T& amount) { return value -= amount; }

    operator T&() { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    void reset() override {
        if (restore) return copy(value, *restore);
        std::destroy_at(&value);
        std::construct_at(&value);
    }

    T value{};
    std::unique_ptr<T> restore;
    void (*copy)(T&, const T&) = nullptr;  ///< Set only with a first value, so `T` need not be copyable.
};

}  // namespace ridgerun

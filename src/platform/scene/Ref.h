#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace ridgerun {

/// Tells whether something still exists. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : shared(other.shared) {
        if (shared) ++shared->holders;
    }
    Lifeline(Lifeline&& other) noexcept : shared(std::exchange(other.shared, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(shared, other.shared);
        return *this;
    }
    ~Lifeline() {
        if (shared && --shared->holders == 0) release(shared);
    }

    bool holds() const { return shared && shared->alive; }

private:
    friend class Referable;
    struct Shared {
        int holders = 1;
        bool alive = true;
    };
    static void release(Shared* shared);

    Shared* shared = nullptr;
};

/// Something that a `Ref` can point at.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    const Lifeline& lifeline() const { return life; }

protected:
    Referable();
    ~Referable() { expire(); }
    /// Empties every `Ref` to this.
    void expire() { life.shared->alive = false; }

private:
    Lifeline life;
};

[[noreturn]] void throwEmptyRef();

/// The only way to keep an object or a component. It tests false once its target is destroyed, and
/// using it then throws a `Fault`. `T` may be incomplete except where a `Ref` is made from one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : pointer(target), life(target ? target->lifeline() : Lifeline{}) {}
    /// For an interface that is not itself `Referable`.
    Ref(T* target, Lifeline lifeline) : pointer(target), life(std::move(lifeline)) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
        : pointer(other.get()), life(other.lifeline()) {}

    explicit operator bool() const { return life.holds(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.holds()) throwEmptyRef();
        return *pointer;
    }

    /// Null when empty. For use on the spot, not for keeping.
    T* get() const { return life.holds() ? pointer : nullptr; }
    const Lifeline& lifeline() const { return life; }

    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* pointer = nullptr;
    Lifeline life;
};

}  // namespace ridgerun

#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "platform/scene/Component.h"

namespace ridgerun {

/// A procedure that waits: `co_await seconds(2)`, or `co_await anotherRoutine()`. `Behaviour::run` starts
/// one. Take parameters by value: a reference may be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        /// A member routine of a component remembers it, so that it is never resumed on a dead `this`.
        template <class Self, class... Rest>
        requires std::derived_from<std::remove_cvref_t<Self>, Component>
        explicit promise_type(Self& self, Rest&...) : subject(self.lifeline()), hasSubject(true) {}

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }

        std::function<bool()> waitIsOver;
        int waitingSince = 0;  ///< A frame number.
        std::exception_ptr fault;
        Lifeline subject;
        bool hasSubject = false;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Runs on to the next wait if the present one is over. True when there is nothing more to run.
    bool advance();

    bool await_ready() { return advance(); }
    void await_suspend(Handle caller) {
        caller.promise().waitIsOver = [this] { return advance(); };
    }
    void await_resume() {}

private:
    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

/// What a routine waits for. It is asked once a frame, from the next frame on.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> condition) : isOver(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) { routine.promise().waitIsOver = std::move(isOver); }
    void await_resume() const {}

private:
    std::function<bool()> isOver;
};

/// Of game time, which stands still at time scale 0.
Wait seconds(float duration);
Wait nextFrame();
/// Capture only `this`, references and numbers: GCC 12 destroys other captures in a `co_await` twice.
inline Wait until(std::function<bool()> condition) { return Wait{std::move(condition)}; }

}  // namespace ridgerun

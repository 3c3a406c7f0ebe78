#pragma once

#include <functional>
#include <new>
#include <type_traits>

/// A forked process is a snapshot of the whole game, physics and routines included, for next to nothing.
namespace ridgerun::processes {

/// Runs pieces of work in copies of this process, a few at a time. A copy that throws prints why.
class Copies {
public:
    explicit Copies(int atOnce = 1) : limit(atOnce) {}

    void start(const std::function<void()>& work);
    /// Waits for them all, and throws a `Fault` if one of them failed.
    void finish();

private:
    void awaitOne();

    int limit;
    int running = 0;
    bool anyFailed = false;
};

/// Runs `work` in one copy, and waits for it.
void inCopy(const std::function<void()>& work);

void* mapShared(std::size_t size);
void unmapShared(void* memory, std::size_t size);

/// A value that stays the same one in every copy made later.
template <class T>
requires std::is_trivially_copyable_v<T>
class Shared {
public:
    Shared() : value(new (mapShared(sizeof(T))) T{}) {}
    ~Shared() { unmapShared(value, sizeof(T)); }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    T& operator*() const { return *value; }
    T* operator->() const { return value; }

private:
    T* value;
};

}  // namespace ridgerun::processes

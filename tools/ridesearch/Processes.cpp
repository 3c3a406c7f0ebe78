/*
 * Runs work in forked copies of the process and learns from their exit status whether it
 * succeeded. start() waits when the limit is reached, and after a failure it starts nothing more
 * and leaves finish() to throw. Results have to come back through memory from mapShared(), since a
 * copy's other writes to memory stay its own.
 */
#include "ridesearch/Processes.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "platform/base/Log.h"

namespace ridgerun::processes {
namespace {

/// Its cause has been printed by the copy that met it.
class CopyFailed : public Fault {
public:
    CopyFailed() : Fault("the search broke off") {}
};

/// Leaves without running destructors, which would remove what the original still uses.
[[noreturn]] void runAndLeave(const std::function<void()>& work) {
    // Stays 1 unless the work returns, so a failure already printed by a nested copy still travels
    // up.
    int status = 1;
    try {
        work();
        status = 0;
    } catch (const CopyFailed&) {
    } catch (const std::exception& problem) {
        fmt::print(stderr, "{}\n", problem.what());
    }
    // _exit() does not flush stdio, so output still in the buffer would be lost.
    std::fflush(stdout);
    _exit(status);
}

}  // namespace

void Copies::start(const std::function<void()>& work) {
    if (running == limit) awaitOne();
    if (anyFailed) return;
    // fork() would duplicate text waiting in the buffer, and it would be printed twice.
    std::fflush(stdout);
    const pid_t copy = fork();
    if (copy < 0) throw Fault{"cannot start another process"};
    if (copy == 0) runAndLeave(work);
    ++running;
}

void Copies::finish() {
    while (running > 0) awaitOne();
    if (anyFailed) throw CopyFailed{};
}

void Copies::awaitOne() {
    int status = 0;
    if (wait(&status) < 0 || status != 0) anyFailed = true;
    // A copy killed by a signal had no chance to print why.
    if (WIFSIGNALED(status)) fmt::print(stderr, "the game died of signal {}\n", WTERMSIG(status));
    --running;
}

void inCopy(const std::function<void()>& work) {
    Copies copies;
    copies.start(work);
    copies.finish();
}

void* mapShared(std::size_t size) {
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc{};
    return memory;
}

void unmapShared(void* memory, std::size_t size) { munmap(memory, size); }

}  // namespace ridgerun::processes

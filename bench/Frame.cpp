#include <benchmark/benchmark.h>

#include <chrono>

#include "Levels.h"
#include "driver/Script.h"
#include "driver/Session.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

/// What the loop itself costs, with no scene loaded.
void emptyFrame(benchmark::State& state) {
    Session session{{}};
    for (auto _ : state) session.passFrames(1);
}
BENCHMARK(emptyFrame)->Unit(benchmark::kMicrosecond);

/// A level's proof ride without drawing, in a launch that has loaded nothing yet. The targets are a `load_ms`
/// of at most 150 and a `times_real` of at least 50.
void undrawnLevel(benchmark::State& state, const Level& level) {
    for (auto _ : state) {
        Session session{{}};
        Script script{session};
        const auto secondsOf = [&](const std::string& lines) {
            const auto start = std::chrono::steady_clock::now();
            script.run(lines, level.name);
            return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
        };
        state.counters["load_ms"] = 1000 * secondsOf(level.setUp);
        const double riding = secondsOf(level.ride);
        state.counters["times_real"] = frame::realTime() / riding;
    }
}

const bool levelsAreListed = forEachLevel([](const Level& level) {
    benchmark::RegisterBenchmark(("undrawnLevel/" + level.name).c_str(), undrawnLevel, level)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
});

}  // namespace
}  // namespace ridgerun

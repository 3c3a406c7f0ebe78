#include <benchmark/benchmark.h>

#include <string>

#include "driver/Script.h"
#include "driver/Session.h"

namespace ridgerun {
namespace {

/// What the loop itself costs, with no scene loaded.
void emptyFrame(benchmark::State& state) {
    Session session{{}};
    for (auto _ : state) session.passFrames(1);
}
BENCHMARK(emptyFrame)->Unit(benchmark::kMicrosecond);

/// The first level under full throttle, without drawing. `game_seconds` per second should be at least 50.
void undrawnRide(benchmark::State& state) {
    constexpr int rideSeconds = 10;
    Session session{{}};
    Script script{session};
    script.runLine("set LevelsManager.levelToLoad 0");
    for (auto _ : state) {
        state.PauseTiming();
        script.runLine("scene 1GamePlay");
        state.ResumeTiming();
        script.runLine("hold ForwardInput " + std::to_string(rideSeconds));
    }
    state.counters["game_seconds"] = {rideSeconds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(undrawnRide)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ridgerun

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

/// A level under full throttle, without drawing. `game_seconds` per second should be at least 50.
void undrawnRide(benchmark::State& state, const std::string& scene, const std::string& throttle) {
    constexpr int rideSeconds = 10;
    Session session{{}};
    Script script{session};
    script.runLine("set LevelsManager.levelToLoad 0");
    for (auto _ : state) {
        state.PauseTiming();
        script.runLine("set Leveltarget.skipIt true");
        script.runLine("scene " + scene);
        script.runLine("wait 0.1");
        state.ResumeTiming();
        script.runLine("hold " + throttle + " " + std::to_string(rideSeconds));
    }
    state.counters["game_seconds"] = {rideSeconds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK_CAPTURE(undrawnRide, current, "1GamePlay", "ForwardInput")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(undrawnRide, older, "LEVEL2", "Accel")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ridgerun

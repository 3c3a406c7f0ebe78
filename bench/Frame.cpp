#include <benchmark/benchmark.h>

#include "driver/Session.h"

namespace ridgerun {
namespace {

/// What the loop itself costs, with no scene loaded.
void emptyFrame(benchmark::State& state) {
    Session session{{}};
    for (auto _ : state) session.passFrames(1);
}
BENCHMARK(emptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ridgerun

#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include "Crowds.h"
#include "driver/Script.h"
#include "driver/Session.h"
#include "editor/pages/prevCreated.h"
#include "editor/pieces/Catalogue.h"
#include "editor/store/LevelParser.h"
#include "platform/render/Display.h"
#include "platform/settings/SettingsStore.h"

namespace ridgerun {
namespace {

constexpr const char* code = "111111";

/// A road of 15 girders along the longest level, and the whole catalogue over and over in rows above it.
LevelDocument levelOf(int pieces) {
    constexpr int road = 15;
    constexpr int toARow = 35;
    LevelDocument level{.theme = 1, .length = 3};
    for (int i = 0; i < road; ++i) level.pieces.push_back({"Long3", 32 + 28.0f * i, -4.03f});
    for (int i = 0; i < pieces - road; ++i) {
        const std::string name{catalogue::names[i % catalogue::names.size()]};
        const int row = i / toARow;
        level.pieces.push_back({name, 30 + 24.0f * (i % toARow), 8 + 10.0f * row});
    }
    return level;
}

/// A launch in which that level is stored and has been opened once.
class Stored {
public:
    Stored(benchmark::State& state, bool forEditing) : state(state) {
        SettingsStore::setString(code, levelOf(static_cast<int>(state.range(0))).write());
        play("scene LevelEditor\nwait 0.1");
        prevCreated::overwriteLevelName = code;
        prevCreated::lvledit = forEditing;
        LevelParser::mee->getLevelDataAt(code, forEditing);
        play("wait 1");
    }
    ~Stored() {
        if (const auto faults = session.takeFaults(); !faults.empty()) state.SkipWithError(faults[0].c_str());
    }

    void play(const std::string& lines) { script.run(lines, "benchmark"); }

    benchmark::State& state;
    Session session{{}};
    Script script{session};
};

/// From the stored text to the end of the scene's second frame. The target for 1,000 pieces is 500 ms.
void loadUserLevel(benchmark::State& state) {
    Stored stored{state, false};
    for (auto _ : state) {
        benchmark::DoNotOptimize(LevelDocument::read(SettingsStore::getString(code)));
        stored.session.game().loadScene("LEVEL_USERS");
        stored.session.passFrames(2);
    }
}
BENCHMARK(loadUserLevel)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);

/// What the editor asks of the level at each step of a drag. The target for 2,000 pieces is 5.5 ms, a third
/// of a frame.
void weighUserLevel(benchmark::State& state) {
    const LevelDocument level = levelOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(level.standing());
}
BENCHMARK(weighUserLevel)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

/// All the way to the disk. The target for 1,000 pieces is 20 ms.
void saveUserLevel(benchmark::State& state) {
    Stored stored{state, true};
    for (auto _ : state) {
        SettingsStore::setString(code, "");
        LevelParser::mee->saveToServer(true);
        SettingsStore::commit();
    }
}
BENCHMARK(saveUserLevel)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The target is that a frame among 1,000 pieces costs at most twice one among 50.
void rideUserLevel(benchmark::State& state, bool drawn) {
    Stored stored{state, false};
    if (drawn) {
        display::useOffscreen(1280, 720);
        stored.session.afterFrame = [&] { stored.session.game().show(); };
        stored.session.passFrames(1);
    }
    for (auto _ : state) stored.play("hold ForwardInput 10");
    stored.play("expect RBike.holded 0\nexpect x:BikeBody > 120");
    state.counters["frame"] = {600, benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}
BENCHMARK_CAPTURE(rideUserLevel, undrawn, false)
    ->Arg(50)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rideUserLevel, drawn, true)
    ->Arg(50)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

/// Riding into it for ten seconds, in the user-level scene or in a test ride in the editor, drawn or not. The
/// target is real speed, a frame in less than 1/60 s, and a peak under 300 MB. The peak is the process's so
/// far, so a case run on its own gives its own.
void rideCrowd(benchmark::State& state, bool inEditor, bool drawn) {
    const std::string_view name = catalogue::names[static_cast<std::size_t>(state.range(0))];
    const Shape& shape = shapes[state.range(1)];
    const LevelDocument level = crowdOf(name, shape);
    if (!LevelDocument::read(level.write())) return state.SkipWithError("the reader refuses it");
    Session session{{}};
    Script script{session};
    if (drawn) {
        display::useOffscreen(1280, 720);
        session.afterFrame = [&] { session.game().show(); };
    }
    SettingsStore::setString(code, level.write());
    script.run("scene LevelEditor\nwait 0.1", "benchmark");
    prevCreated::overwriteLevelName = code;
    prevCreated::lvledit = inEditor;
    LevelParser::mee->getLevelDataAt(code, inEditor);
    script.run(
        inEditor ? "wait 1\nuntil scene LevelEditor\nwait 4\ntap Test\nwait 0.5" : "until scene LEVEL_USERS",
        "benchmark");
    for (auto _ : state) script.run("hold ForwardInput 10", "benchmark");
    state.SetLabel(fmt::format("{} {}", name, shape.name));
    state.counters["frame"] = {600, benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
/// Each piece in each shape.
void everyCrowd(benchmark::internal::Benchmark* cases) {
    for (int piece = 0; piece < static_cast<int>(catalogue::names.size()); ++piece) {
        for (int shape = 0; shape < static_cast<int>(std::size(shapes)); ++shape) cases->Args({piece, shape});
    }
}
BENCHMARK_CAPTURE(rideCrowd, userLevel, false, false)
    ->Apply(everyCrowd)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rideCrowd, testRide, true, false)
    ->Apply(everyCrowd)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// The bridge and the seesaw, the costliest to ride, in the shapes that cost them most.
BENCHMARK_CAPTURE(rideCrowd, drawn, false, true)
    ->Args({10, 0})
    ->Args({20, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace ridgerun

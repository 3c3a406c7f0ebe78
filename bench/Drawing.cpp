/*
 * Times the game frame by frame while it draws offscreen at 1280 x 720. A case flies a camera
 * through scenery alone or plays a script in the game; it first builds its session and then a
 * timer that hooks into it, so frames passed during set-up leave no sample. The timer gathers a
 * sample at each hooked frame and turns them into counters when it is destroyed. The level cases
 * come from the rides found on disk, the others are named here.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>

#include "Levels.h"
#include "Measure.h"
#include "driver/Script.h"
#include "driver/Session.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Render.h"
#include "platform/render/lighting/Environment.h"
#include "platform/scene/Scene.h"

namespace ridgerun {
namespace {

using Clock = std::chrono::steady_clock;

/// Draws after every frame, as the game does, and reports the typical and the slow ones.
/// The target is a `median_ms` of at most 16 on a software rasteriser.
class FrameTimer {
public:
    // The first draw comes before `last` is set, so what it costs is in no sample.
    FrameTimer(Session& session, benchmark::State& state) : session(session), state(state) {
        display::useOffscreen(1280, 720);
        session.game().show();
        last = Clock::now();
        session.afterFrame = [this] { drawAndNote(); };
    }

    // The hook holds `this`, so it is cleared while the session still lives: a timer has to be
    // declared after its session.
    ~FrameTimer() {
        session.afterFrame = nullptr;
        if (const auto faults = session.takeFaults(); !faults.empty()) state.SkipWithError(faults[0].c_str());
        state.counters["median_ms"] = percentile(milliseconds, 0.5);
        state.counters["p95_ms"] = percentile(milliseconds, 0.95);
        state.counters["triangles"] = percentile(triangles, 0.5);
        state.counters["draws"] = percentile(draws, 0.5);
    }

private:
    void drawAndNote() {
        session.game().show();
        // A sample runs from the end of one draw to the end of the next, so it holds the
        // simulation between them too: draws ending at 100 ms and 112 ms give 12.
        const Clock::time_point before = std::exchange(last, Clock::now());
        milliseconds.push_back(std::chrono::duration<double, std::milli>{last - before}.count());
        triangles.push_back(static_cast<double>(render::statistics().triangles));
        draws.push_back(static_cast<double>(render::statistics().draws));
    }

    Session& session;
    benchmark::State& state;
    Clock::time_point last;
    std::vector<double> milliseconds, triangles, draws;
};

/// A place's scenery alone, seen as a rider's camera would see it on a climb.
void drawScenery(benchmark::State& state, const char* place, const char* sky) {
    Session session{{}};
    environment().sky = Sky::load(sky);
    scene::instantiate(fmt::format("scenery/{}", place));
    Object& camera = scene::create("Camera");
    camera.tag = "MainCamera";
    camera.add<Camera>();
    camera.setEuler({12, 20, 0});

    const FrameTimer timer{session, state};
    for (auto _ : state) {
        // 200 steps, from x 0 to 398, climbing from 4 to 23.9.
        for (float x = 0; x < 400; x += 2) {
            camera.setPosition({x, 4 + x / 20, -13});
            session.passFrames(1);
        }
    }
}

/// The game itself: `setUp` is not timed, `timed` is.
void drawGame(benchmark::State& state, const std::string& setUp, const std::string& timed) {
    Session session{{}};
    Script script{session};
    script.run(setUp, "benchmark");
    const FrameTimer timer{session, state};
    for (auto _ : state) script.run(timed, "benchmark");
}

void once(benchmark::internal::Benchmark* entry) { entry->Iterations(1)->Unit(benchmark::kSecond); }

BENCHMARK_CAPTURE(drawScenery, canyon, "Canyon", "CanyonAfternoon")->Apply(once);
BENCHMARK_CAPTURE(drawScenery, harbour, "Harbour", "HarbourDusk")->Apply(once);
BENCHMARK_CAPTURE(drawScenery, forest, "Forest", "ForestMist")->Apply(once);
BENCHMARK_CAPTURE(drawScenery, snow, "Snow", "SnowDay")->Apply(once);

BENCHMARK_CAPTURE(drawGame, menu, "scene 2GlidmorMenu\nwait 2", "wait 5")->Apply(once);

// The constant exists for its initialiser, which registers a case for each ride as the program
// starts.
const bool levelsAreListed = forEachLevel([](const Level& level) {
    once(
        benchmark::RegisterBenchmark(("drawLevel/" + level.name).c_str(), drawGame, level.setUp, level.ride));
});

}  // namespace
}  // namespace ridgerun

/*
 * Keeps game time and decides how many physics steps a frame takes. `begin` opens a frame and adds
 * its worth in steps; `takePhysicsStep` is then called until it returns false, which also switches
 * `delta` back to the frame's own.
 */
#include "platform/time/Frame.h"

#include <algorithm>

#include "platform/base/PerLaunch.h"

namespace ridgerun::frame {
namespace {

// Absorbs rounding in sums of fractional steps, so that no step or moment is missed or doubled.
constexpr double slack = 1e-4;

/// Times are counted in steps, so that they stay exact at normal speed.
struct Clock {
    int frames = 0;
    double gameSteps = 0;
    int physicsSteps = 0;
    float scale = 1;
    int holds = 0;
    float delta = 0;
    bool inPhysicsStep = false;
    bool paused = false;
};

PerLaunch<Clock> clock;

}  // namespace

float time() { return static_cast<float>(preciseTime()); }
double preciseTime() { return clock->gameSteps / perSecond; }
bool hasReached(double moment) { return preciseTime() + slack >= moment; }
float delta() { return clock->inPhysicsStep ? step : clock->delta; }
float realTime() { return static_cast<float>(clock->frames) / perSecond; }
int count() { return clock->frames; }

float timeScale() { return clock->scale; }
void setTimeScale(float scale) { clock->scale = std::max(0.0f, scale); }

// Holds are counted, so time runs again only after as many releases; surplus ones are ignored.
void hold() { ++clock->holds; }
void release() { clock->holds = std::max(0, clock->holds - 1); }
bool isHeld() { return clock->holds > 0; }

bool isPaused() { return clock->paused; }
void setPaused(bool paused) { clock->paused = paused; }

float physicsBlend() {
    // At half speed physics runs a step ahead every other frame, giving 0.5, then 1.
    return std::min(1.0f, static_cast<float>(1 + clock->gameSteps - clock->physicsSteps));
}

void begin() {
    const float worth = clock->paused || isHeld() ? 0 : clock->scale;
    // Back at normal speed after slow motion, frames and physics steps fall in line again.
    if (worth == 1) clock->gameSteps = clock->physicsSteps;
    ++clock->frames;
    clock->gameSteps += worth;
    clock->delta = worth * step;
}

bool takePhysicsStep() {
    clock->inPhysicsStep = clock->physicsSteps + slack < clock->gameSteps;
    if (clock->inPhysicsStep) ++clock->physicsSteps;
    return clock->inPhysicsStep;
}

}  // namespace ridgerun::frame

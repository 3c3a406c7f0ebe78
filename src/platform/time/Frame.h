#pragma once

/// The game's time. It ticks 60 times a second whatever the display does; the time scale says how much
/// game time a tick is worth.
namespace ridgerun::frame {

constexpr int perSecond = 60;
/// The real length of a frame, and the game time of a physics step.
constexpr float step = 1.0f / perSecond;

/// Game seconds since the launch.
float time();
double preciseTime();
/// Whether game time has come to `moment`, give or take the rounding of a float.
bool hasReached(double moment);
/// The game seconds that this frame is worth; inside a physics step, `step`.
float delta();
/// Unscaled seconds since the launch.
float realTime();
int count();

float timeScale();
void setTimeScale(float scale);

/// Game time stands still from a hold until as many releases have come, whatever the time scale, which
/// it leaves alone: a question asked over a game that moves by itself gives slow motion or a pause back
/// as they stood. Behaviours are still called, as at a time scale of 0.
void hold();
void release();
bool isHeld();

/// Set while something else, such as a full-screen ad, has the screen: game time stands still and
/// behaviours are not called. `application::setPaused` sets it and tells them.
bool isPaused();
void setPaused(bool paused);

/// Physics runs ahead of game time; this is how much of its last step game time has reached. 1 at normal
/// speed.
float physicsBlend();

// For the frame loop.

void begin();
/// True while another physics step is due in this frame; it counts as taken.
bool takePhysicsStep();

}  // namespace ridgerun::frame

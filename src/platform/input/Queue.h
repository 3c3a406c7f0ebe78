#pragma once

/// The steps by which `input::beginFrame` moves the queued events into the frame's state.
namespace ridgerun::input::queue {

/// Forgets what was true of the last frame only.
void startFrame();
/// May be called again in the same frame, for events posted meanwhile.
void takeEvents();

/// How far the wheel turned in this frame.
float wheelNotches();

}  // namespace ridgerun::input::queue

#pragma once

#include <vector>

/// The listener's end of all sound. Until a device is opened the game is silent, and otherwise the same.
namespace ridgerun::audio {

/// The loudness of everything, from 0 to 1. It outlasts scenes.
float listenerVolume();
void setListenerVolume(float volume);

/// Opens the machine's sound device for the rest of the launch; without one it warns and carries on.
void openSpeakers();
/// Opens a device that plays into memory instead.
void openLoopback();
/// The next stretch of the loopback device's mix, left and right in turn.
std::vector<float> readLoopback(float seconds);

/// For the frame loop. All sound holds its place while the application is paused.
void advance();

}  // namespace ridgerun::audio

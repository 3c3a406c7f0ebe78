#pragma once

union SDL_Event;

namespace ridgerun::input {

/// Posts what a window's mouse, touch, key or focus event means; ignores any other event.
void postFromSdl(const SDL_Event& event);

}  // namespace ridgerun::input

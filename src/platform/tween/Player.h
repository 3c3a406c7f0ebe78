#pragma once

#include <functional>

#include "platform/tween/Tween.h"

/// The timing that all tweens share. What each one changes is in Tween.cpp.
namespace ridgerun::tween {

/// Tweens of one kind on one object replace one another.
enum class Kind { move, rotate, scale, fade, slide, value };

/// Puts the subject at that part of the way: 0 is the start, 1 the end.
using Apply = std::function<void(float)>;

struct Request {
    Ref<Object> object;
    Kind kind;
    std::string_view verb;
    /// With the verb and the options, it tells a repeated request.
    std::vector<std::optional<float>> target;
    Options options;
    const void* subject = nullptr;  ///< Which of the object's rectangles a slide moves.
};

/// Queues a tween. `prepare` reads the start values when the delay ends.
void play(Request request, std::function<Apply()> prepare);

/// Queues a tween that runs from its far end back to the present state, and jumps there at once.
void playBackwards(Request request, const std::function<Apply()>& prepare);

}  // namespace ridgerun::tween

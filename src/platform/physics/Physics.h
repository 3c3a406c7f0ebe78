#pragma once

/// What the frame loop asks of both kinds of physics. See docs/physics.md.
namespace ridgerun::physics {

/// One fixed step of the 2D world and of the 3D world, and then the contacts of both.
void step();

/// Puts the bodies' objects `fraction` of the way through the last step, which keeps slow motion smooth.
void showBetweenSteps(float fraction);

}  // namespace ridgerun::physics

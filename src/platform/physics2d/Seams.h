#pragma once

class b2Contact;

namespace ridgerun::physics2d {

/// Whether the contact is that of a circle with a corner that lies flush with another face it is on.
/// A wheel sinks a little into the ground, so without this it would hit the corner of each next piece of
/// a track and hop.
bool isOnSeam(b2Contact& contact);

}  // namespace ridgerun::physics2d

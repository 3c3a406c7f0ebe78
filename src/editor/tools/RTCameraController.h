#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Pans the editor camera against one dragging finger, and lets it glide on afterwards.
class RTCameraController final : public Behaviour {
public:
    static void describe(Schema<RTCameraController>& schema);

    static inline Ref<RTCameraController> me;
    static inline PerLaunch<bool> CamSlide;  ///< The present drag has been a flick.

    /// Allows or forbids panning, and stops the camera either way.
    void setCameraSliderOnn(bool on);
    /// Lets the camera go as far as the end of the level.
    void SetXMaxLimit();
    /// Shows the older tutorial's page a moment after the pan that it asked for.
    void swipedit();

private:
    void onStart() override;
    void onUpdate() override;
    void notePointer();
    void drag();
    void glide();
    bool isOverPanels() const;

    bool mouseDown = false;
    bool cameraSliderOn = true;
    float initx = 0, inity = 0;          ///< The pointer, in pixels,
    float xdiff = 0, ydiff = 0;          ///< and how far it moved in the last frame.
    float XoutSpeed = 0, YoutSpeed = 0;  ///< Units a frame.
    float XLimit = 0;
    float XMaxLimt = 0;
    float YLimit = -10;
    float YMaxLimt = 80;       ///< A finger may drag beyond this, but the camera does not stay there.
    float moveOffset = 0.03f;  ///< Units to a pixel.
};

}  // namespace ridgerun

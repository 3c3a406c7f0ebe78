#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// An early inventory: a row of pictures under the object "InventoryDisplay" that can be flung sideways.
/// A press held still on a picture logs its name.
class TestInventory final : public Behaviour {
public:
    static void describe(Schema<TestInventory>& schema);

private:
    void onStart() override;
    void onUpdate() override;

    void followPointer();
    void pick() const;
    void slide();
    /// Stops it at either end.
    void keepInBounds();

    bool inventaryPaused = false;
    Ref<Object> mainObj;
    float itemWidth = 0;  ///< In pixels.
    std::vector<Ref<Object>> Items;
    bool mouseDown = false;
    float x_initPos = 0;    ///< The pointer's x in the last frame.
    float x_diff = 0;       ///< How far it has moved since.
    float offset = 0.002f;  ///< Screen widths for each pixel of a drag.
    float outSpeed = 0;     ///< Screen widths a frame.
    int timeCount = 0;      ///< Frames of this press.
    bool clicked = false;   ///< This press has had its pick.
};

}  // namespace ridgerun

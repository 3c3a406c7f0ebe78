#pragma once

#include <string>
#include <vector>

#include "editor/store/LevelDocument.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Camera;

/// The editor's tool: a gizmo with a disc to move the selected piece and a ring to turn it. One finger works
/// it.
class RTController final : public Behaviour {
public:
    static void describe(Schema<RTController>& schema);

    static inline Ref<RTController> instance;
    /// Every piece that can be picked. Deleted ones stay in it as empty references.
    static inline PerLaunch<std::vector<Ref<Object>>> InventortList;
    static inline Ref<Object> currentSelectedObject;  ///< What the last press found.
    static inline Ref<Object> highLightedObject;      ///< What the gizmo works on.
    static inline Ref<Object> selectedObject;         ///< What the delete button would delete.
    static inline PerLaunch<bool> ControllerOnScreen;
    static inline PerLaunch<bool> SnapOn;  ///< Always off: there is no grid.
    static inline PerLaunch<bool> MouseRealsedNow;

    /// Puts the gizmo on a piece.
    void select(Object& piece);
    void dropSelection();
    void DeleteObject();

private:
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;

    void endTutorialStep();
    void release();
    void press();
    void pick(Object& hit);
    void beginTurning();
    void beginMoving();
    void turn();
    void move();
    /// False, and the player told why once a drag, if the last step took the level past where it stood when
    /// the drag began: that step is to be undone.
    bool keepsStanding();
    void grip();
    void letGo();
    void hide();

    Vec2 pointerOnPlane() const;
    /// In degrees, about the gizmo as it is seen on the screen.
    float pointerAngle() const;

    Ref<Camera> cameraUsing;
    Ref<Object> disc;
    Ref<Object> ring;
    bool isRotating = false;
    bool isTranslating = false;
    bool thisSelected = false;  ///< A drag has ended.
    float rotX = 0, rotY = 0;   ///< The other two angles that a turn gives a piece.
    Vec3 angleVector{};         ///< What the last turn gave it.
    float rotoffset = 0;        ///< From the pointer's angle to the piece's.
    Vec2 transOffset{};         ///< From the pointer to the piece.
    LevelDocument::Standing standingAtGrip{};
    bool toldWhyHeld = false;  ///< The drag has met the bound.
    std::string Poslock;       ///< "Locked" once the tutorial's piece has been in its place,
    std::string Rotlock;       ///< and at its angle.
};

}  // namespace ridgerun

#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editor/store/LevelDocument.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

class AudioClip;
class Camera;

/// The editor scene's controller, on the editor camera. It switches between editing and test riding, keeps
/// the list of placed pieces, and glides and zooms the camera.
class MainView final : public Behaviour {
public:
    using EditorMode = Callback<>;
    using TestingMode = Callback<>;

    static void describe(Schema<MainView>& schema);

    static inline Ref<MainView> mee;
    /// The placed pieces, oldest first. Those of earlier visits stay in it as empty references.
    static inline PerLaunch<std::vector<Ref<Object>>> allobjs;
    static inline PerLaunch<bool> nowinTestMode;
    static inline PerLaunch<bool> selctedoneobj;  ///< The tool has a selection.
    static inline PerLaunch<bool> OjbDragging;    ///< The drag prototype is moving something.
    /// The delete button, in pixels from the top left; empty until something has been selected.
    static inline PerLaunch<Rect> closeBtnBox;
    static inline Event<> IsEditorModeEvent;
    static inline Event<> IsTestingModeEvent;

    /// Makes a piece one that is saved and that the tool can pick.
    static void addToLevel(Object& piece);
    static void removeFromLevel(Object& piece);
    static std::size_t pieceCount();
    /// What the editor holds, as it would be stored.
    static LevelDocument levelInEditor();
    /// Takes the notice down once a level that was opened over the bound has been thinned out.
    static void showStanding();

    void gotoTestScene();
    void gotoEditScene();
    /// The part of `gotoEditScene` that leaves the music and the older bike's checkpoint alone.
    void EditMode();

    void gotoStartPoint();
    void gotoEndPoint();

    /// One step each, and only between the matching `Starts` and `Ends`.
    void ZoomIn();
    void ZoomOut();
    void ZoomInStarts() { canZoomIn = true; }
    void ZoomInEnds() { canZoomIn = false; }
    void ZoomOutStarts() { canZoomOut = true; }
    void ZoomOutEnds() { canZoomOut = false; }
    void FitToScreen();

    /// Puts the fall catcher well below the lowest piece.
    void LowestValue();

    Ref<Object> originalBikeRef;        ///< An inactive bike set, copied for each test ride.
    Ref<Object> originalBike;           ///< The copy that is being ridden.
    Ref<Object> NewlevelCompletesetup;  ///< The older result screen, which the older finish shows.
    Ref<Object> overBoundNotice;        ///< Says that the level is over the bound; may be empty.

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onGui() override;

    void checkLevels();
    /// A level over the bound is only edited. Its pieces keep out of the 2D physics, where a heap of them
    /// would meet all at once, at a cost that grows with the square of their number (a gigabyte for a couple
    /// of thousand), until it is within the bound; then they are made anew, as any level's are.
    void holdHeap();
    void letGoOfHeap();
    void stopcamera();
    void switchButtons();
    void showModeButtons();
    void showPointButtons(bool start, bool end);
    void setFollowing(bool following);
    void removeBike();
    Routine resetBike();

    void glideTowards(Vec3 goal, float rate);
    bool beginGlide(bool& glide);
    void Makefalse();
    bool IsSizeLimitsCrossed();
    void zoomBy(float steps);

    std::string lv1, lv2, lv3, lv4;  ///< The end of the setting "lastlevel", newest first.
    Ref<Object> dummyBike;           ///< The marker at which a ride starts.
    Vec3 Startposition{};
    Vec3 camStartPos{};
    Ref<Camera> camref;
    Ref<Object> rideLens;  ///< A child with a camera that stands in for `camref` during a ride; may be empty.
    bool makeCameMove = true;  ///< The opening glide is running.
    bool isloaded = false;     ///< The end of the level is placed by the level's length.
    Ref<Object> testSceneBtn;
    Ref<Object> editSceneBtn;
    Ref<Object> startPointBtn;
    Ref<Object> endPointBtn;
    float Lowestvaluey = -6;
    bool isStart = false;  ///< Gliding to the start.
    bool isEnd = false;
    bool canZoomOut = false;
    bool canZoomIn = false;
    std::vector<std::shared_ptr<AudioClip>> playareaSound;  ///< The second plays during a test ride.
    GuiStyle deleteStyl;
    bool iscrashed = false;  ///< The older bike is waiting to be put back.
    bool heapHeld = false;   ///< The level was opened over the bound, and has not yet been thinned out.
};

}  // namespace ridgerun

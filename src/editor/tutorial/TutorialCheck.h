#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class ScreenTexture;
class Texture;

/// The older tutorial: a page, an arrow and guide planes for each step. The editor asks it what is allowed
/// and tells it what was done; while it is not running everything is allowed and nothing is noted.
class TutorialCheck final : public Behaviour {
public:
    static void describe(Schema<TutorialCheck>& schema);

    /// The pieces that it asks for, in order.
    static constexpr std::array<std::string_view, 3> ObjecttoSelect{"Curve90", "One4CircleSmall",
                                                                    "BoxBiglThin"};

    static inline Ref<TutorialCheck> mee;
    static inline PerLaunch<bool> inTutorialMoode;  ///< It stays set if the scene is left before the end.
    static inline PerLaunch<int> HelpCount;
    static inline PerLaunch<float> Deadpoint{-6};  ///< Well below the lowest piece that the tool has let go.

    static bool isRunning() { return inTutorialMoode && mee; }

    /// Also moves on a step if this is the piece that was asked for.
    static bool allowCreation(std::string_view name);
    /// Also moves on a step if a deletion was asked for.
    static bool allowDeletion();
    static bool awaitsDeletion();
    /// Whether a press on empty space leaves the selection alone.
    static bool keepsSelection();
    static bool allowsWorkOn(const Ref<Object>& piece);
    static bool allowsZoom();

    static void noteDrag();
    static void noteRelease(const Object& gizmo);
    /// True if that was the step; its page is then left to the caller to show.
    static bool notePan();
    static void noteZoomIn();

    void showPage();

private:
    void onStart() override;

    static bool isAt(int step) { return isRunning() && HelpCount == step; }
    void turnTo(int step);
    void showArrow(Vec2 position, std::optional<int> picture = {});
    void showOnlyGuide(std::optional<std::size_t> guide);

    Ref<ScreenTexture> helpArrow;
    Ref<ScreenTexture> MainPopUp;
    std::vector<std::shared_ptr<Texture>> allTextures;  ///< The page of each step.
    std::vector<std::shared_ptr<Texture>> Arrowdirection;
    std::vector<Ref<Object>> planess;  ///< The guides.
};

}  // namespace ridgerun

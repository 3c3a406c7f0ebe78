#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

namespace ridgerun {

class Text;

/// The overlay that covers a scene change. There is one for the whole launch.
class loading final : public Behaviour {
public:
    static void describe(Schema<loading>& schema);

    /// The one way in which the current game changes scene. It works without an overlay too.
    static void LoadTheLevel(std::string_view sceneName);
    void HandleActive(bool on);

    static inline Ref<loading> Instance;
    /// What an older button wants the scene "Loading" to open.
    static inline PerLaunch<std::string> levelname;

private:
    void onCreate() override;
    void onUpdate() override;
    void onSceneLoaded() override;
    void show();
    void fadeOverlay(float alpha);

    static inline PerLaunch<std::shared_ptr<const scene::Loading>> asyncObject;
    static inline PerLaunch<Vec3> ImgOrgPos;  ///< Where the bike picture starts.

    Ref<Object> img;  ///< The overlay itself. Its own graphic, if it has one, fades; what is on it stays.
    Ref<Text> progressTxt;
    Ref<Object> bikeImg;
};

}  // namespace ridgerun

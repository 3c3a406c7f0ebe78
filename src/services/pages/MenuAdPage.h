#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Picture;

/// The picture that promotes another game over the menu, once a launch.
class MenuAdPage final : public Behaviour {
public:
    static void describe(Schema<MenuAdPage>& schema);

    static inline Ref<MenuAdPage> instance;

    /// Shows it after the hub's `menuAdDelay`.
    void Open();
    void showMenuAd();
    void Close() { object().setActive(false); }
    void MenuAdClick();
    void SetMenuAdTexture();

private:
    void onCreate() override;

    Ref<Picture> MenuAdImg;
    Ref<Object> CloseBtn;
};

}  // namespace ridgerun

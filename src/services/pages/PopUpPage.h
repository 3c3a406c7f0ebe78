#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The entry that all of the kit's pop-ups share. It ignores the time scale, since a pop-up may open over
/// a paused game and would otherwise never arrive.
namespace popUp {

/// Drops the panel in from above the screen.
void slideIn(const Ref<Object>& panel);
/// Hides the button, and lets it grow to its size after the delay.
void springIn(const Ref<Object>& button, float delay, float time = 0.5f);

}  // namespace popUp

/// A page with one panel that slides in. It is saved active, so that it can register itself, and then hides.
class PopUpPage : public Behaviour {
public:
    static void describe(Schema<PopUpPage>& schema);

    virtual void Close() { hide(); }

protected:
    void show();
    void hide() { object().setActive(false); }

private:
    Ref<Object> PopUp;
};

/// A pop-up that the rest of the game reaches through `Page::instance`.
template <class Page>
class SinglePopUp : public PopUpPage {
public:
    static inline Ref<Page> instance;

private:
    void onCreate() final {
        instance = static_cast<Page*>(this);
        hide();
    }
};

}  // namespace ridgerun

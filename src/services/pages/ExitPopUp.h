#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Answers the back key in every scene: with the web views where there is an exit page, and otherwise by
/// asking whether to quit.
class ExitPopUp final : public Behaviour {
public:
    static void describe(Schema<ExitPopUp>& schema);

    static inline Ref<ExitPopUp> instance;

    void NoClick();
    void YesClick();

private:
    void onCreate() override;
    /// Late, so that a screen that takes the key for itself, as an older level does to pause, comes first.
    void onLateUpdate() override;
    void ask();

    Ref<Object> ExitInNoNet;  ///< The question's whole page.
    Ref<Object> PopUp;
    Ref<Object> YesBtn;
    Ref<Object> NoBtn;
    bool isNativeExtiOpened = false;  ///< Despite its name: the question is showing.
    // The question's word that progress is saved, and the one shown instead while it cannot be.
    Ref<Object> savedNote;
    Ref<Object> unsavedNote;
};

}  // namespace ridgerun

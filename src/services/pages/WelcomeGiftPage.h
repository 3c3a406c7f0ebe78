#pragma once

#include "platform/settings/SettingsStore.h"
#include "services/pages/PopUpPage.h"

namespace ridgerun {

class Button;

/// The gift of the first launch. The launch goes on when it closes.
class WelcomeGiftPage final : public SinglePopUp<WelcomeGiftPage> {
public:
    static void describe(Schema<WelcomeGiftPage>& schema);

    void Open();
    void Close() override;
    void claimBtnClick();

private:
    void onUpdate() override;
    bool isStillOffered();

    Ref<Button> ClaimBtn;
    SettingsStore::News offeredWith =
        SettingsStore::News::none;  ///< What the saved progress had to tell then.
};

}  // namespace ridgerun

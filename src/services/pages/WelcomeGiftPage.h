#pragma once

#include "services/pages/PopUpPage.h"

namespace ridgerun {

class Button;

/// The gift of the first launch. The launch goes on when it closes.
class WelcomeGiftPage final : public SinglePopUp<WelcomeGiftPage> {
public:
    static void describe(Schema<WelcomeGiftPage>& schema);

    void Open() { show(); }
    void Close() override;
    void claimBtnClick();

private:
    Ref<Button> ClaimBtn;
};

}  // namespace ridgerun

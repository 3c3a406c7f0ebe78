#pragma once

#include "services/pages/PopUpPage.h"

namespace ridgerun {

class Text;

/// Offers coins for sharing the game's link.
class SharePage final : public SinglePopUp<SharePage> {
public:
    static void describe(Schema<SharePage>& schema);

    void Open();
    void ShareClick();

private:
    Ref<Object> CloseBtn;
    Ref<Text> Desc;
};

}  // namespace ridgerun

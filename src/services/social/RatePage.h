#pragma once

#include <vector>

#include "services/pages/PopUpPage.h"

namespace ridgerun {

class Text;

/// Asks for stars. Four or five lead to the store and earn coins; fewer only get a thank-you.
class RatePage final : public SinglePopUp<RatePage> {
public:
    using RateSuccessCheck = Callback<>;

    static void describe(Schema<RatePage>& schema);

    /// After a rating or a thank-you.
    static inline Event<> RateSuccessCallBack;

    void Open();
    /// `count` is the tapped star, from 1.
    void StarClick(int count);
    void RateClick();
    void ThankYouClick();

private:
    void finish();

    std::vector<Ref<Object>> FillStars;
    Ref<Object> RateBtn;
    Ref<Object> ThankYouBtn;
    Ref<Text> Desc;
};

}  // namespace ridgerun

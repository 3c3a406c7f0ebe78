#pragma once

#include <string>

#include "menus/level/LevelPage.h"

namespace ridgerun {

/// Shows the code of a level that has just been published.
class publishPop_KN final : public LevelPage {
public:
    static void describe(Schema<publishPop_KN>& schema);

    publishPop_KN() : LevelPage(200) {}

    void ShowPublishedCode(const std::string& text);
    /// To the menu's user-level page.
    void GoHome();
    /// To whichever page the menu would open with.
    void GoHomeMain() { LevelPage::GoHome(); }

    void Shareit();

private:
    void onEnable() override;

    Ref<Text> publishTxt;
    /// What the code does for others, with the product's server, and without one.
    Ref<Object> sharedWords;
    Ref<Object> deviceWords;
};

}  // namespace ridgerun

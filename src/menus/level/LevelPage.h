#pragma once

#include <string>
#include <vector>

#include "menus/AnimatedPage.h"

namespace ridgerun {

class Text;

/// What the pages that open over a level have in common.
class LevelPage : public AnimatedPage {
public:
    static void describe(Schema<LevelPage>& schema);

    virtual void Open();
    /// Hides the page and lets game time run.
    virtual void Close();
    void Replay();
    void GoHome();
    /// Goes to the menu's level page.
    void NextLevel();

    static void watchVideoForCoins();

protected:
    using AnimatedPage::AnimatedPage;

    /// The first list slides in from the left, and the second grows part by part.
    void enterWithButtons();
    static void showOneOf(const std::vector<std::string>& texts, Text& label);
};

}  // namespace ridgerun

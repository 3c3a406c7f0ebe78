#pragma once

#include "menus/MenuPage.h"

namespace ridgerun {

class Text;

// The menu's small pop-ups. They call no service: the scene binds their buttons to `PromptLinks` as well.

class RateUs_KN final : public MenuPage {
public:
    static void describe(Schema<RateUs_KN>& schema);
    void RateUs() { Close(); }
};

class Share_KN final : public MenuPage {
public:
    static void describe(Schema<Share_KN>& schema);
    void ShareUs() { Close(); }
    void AssignText(const std::string& text);

private:
    Ref<Text> dynmaicText;
};

class LikeUs_KN final : public MenuPage {
public:
    static void describe(Schema<LikeUs_KN>& schema);
    void LikeUs();
};

/// A pop-up that leaves a line in the log when it opens.
class LoggedPanel : public MenuPage {
public:
    void Open() override;
};

class logInPage_KN final : public LoggedPanel {};

class moreRacingGames_KN final : public LoggedPanel {
public:
    static void describe(Schema<moreRacingGames_KN>& schema);
};

class Profile_KN final : public LoggedPanel {
public:
    static void describe(Schema<Profile_KN>& schema);

private:
    void onEnable() override { enter({.time = 1}, {.time = 0.3f, .delay = 0.2f, .stagger = 0.2f}); }
};

/// Opening or closing it also ends any pause or slow motion.
class oneTimeShare final : public MenuPage {
public:
    static void describe(Schema<oneTimeShare>& schema);
    oneTimeShare() : MenuPage(100) {}
    void Close() override;
    void ShareAndUnlock() { Close(); }

private:
    void onEnable() override;
};

}  // namespace ridgerun

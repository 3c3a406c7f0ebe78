#pragma once

namespace ridgerun {

template <class T>
class Schema;

/// Not an enum: the settings keys of the older menus and result screens.
class gameEnum {
public:
    static void describe(Schema<gameEnum>& schema);

    static constexpr const char* Score = "Score";
    static constexpr const char* LevelsUnlocked = "LevelsUnlocked";
    static constexpr const char* Earnedcash = "Cash";  ///< The older wallet.

    // Lock strings of nine characters, "1" for an owned item. These are keys, though they look like values.
    static constexpr const char* Bikesunlocked = "100000000asdf";
    static constexpr const char* Jerseyunlocked = "100000000aaaa";
    static constexpr const char* Helmetsunlocked = "100000000asasas";
    static constexpr const char* Packsunlocked = "100000000asasdasd";
    static constexpr const char* Trouserunlocked = "100000000asdasdfasdfa";

    // Flags, stored as "true" or "false".
    static constexpr const char* Booster = "Booster";
    static constexpr const char* Pro = "Pro";
    static constexpr const char* Super = "Super";
    static constexpr const char* Mega = "Mega";
    static constexpr const char* Likeus = "Likeus";
    static constexpr const char* Download = "Download";
    static constexpr const char* Share = "Share";
};

}  // namespace ridgerun

/*
 * Keeps each user level as a text setting under its code, with facts such as theme and length in
 * settings whose keys are the code plus a suffix. Two more settings hold the lists of codes,
 * joined by underscores. A code enters a list once, at its first save; a later save replaces only
 * the document. saveCreated() and moveCreated() write over whatever a key holds, so a new code
 * must be free beforehand, as one from drawCode() is.
 */
#include "editor/store/StoredLevels.h"

#include "core/PlayerPrefManager.h"
#include "editor/store/LevelDocument.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"

namespace ridgerun::storedLevels {
namespace {

constexpr const char* themeSuffix = "skyboxnumber";
constexpr const char* lengthSuffix = "lvldistance";
constexpr const char* publishedSuffix = "ispublished";
constexpr const char* creatorSuffix = "uname";
constexpr const char* playCountSuffix = "playcount";

// Searching the plain text is enough for a whole code: entries are parted by underscores, which no
// code contains, so a match cannot run across two of them.
bool isListed(std::string_view list, std::string_view code) {
    return strings::contains(SettingsStore::getString(list), code);
}

/// False if the code was there already.
bool enter(std::string_view list, const std::string& code, int theme, int length) {
    if (isListed(list, code)) return false;
    const std::string codes = SettingsStore::getString(list);
    // A list of at most one character counts as empty and gets no separator: "" becomes "123456",
    // and the next entry makes it "123456_234567".
    SettingsStore::setString(list, codes + (codes.size() > 1 ? "_" : "") + code);
    SettingsStore::setInt(code + themeSuffix, theme);
    SettingsStore::setInt(code + lengthSuffix, length);
    return true;
}

}  // namespace

bool isCode(std::string_view text) {
    return text.size() == codeLength && text.find_first_not_of(codeDigits) == std::string_view::npos;
}

std::string drawCode() {
    std::string code(codeLength, ' ');
    // Eight digits in six places give 262,144 codes. has() finds a stored document, downloaded
    // ones included; the other tests also rule out a code that is listed or marked as published
    // without one.
    do {
        for (char& digit : code) digit = codeDigits[Random::shared().integer(0, codeDigits.size())];
    } while (SettingsStore::has(code) || isListed(created, code) || isPublished(code));
    return code;
}

std::vector<std::string> codesIn(std::string_view list) {
    const std::string text = SettingsStore::getString(list);
    if (text.size() <= 2) return {};
    const auto codes = strings::split(text, '_');
    return {codes.begin(), codes.end()};
}

std::optional<std::string> document(std::string_view code) { return SettingsStore::asText(code); }
bool isOwn(std::string_view code) { return isListed(created, code); }

bool saveCreated(const std::string& code, std::string_view xml, int theme, int length) {
    // Written before enter() is asked, because a code already listed returns early and its new
    // document would be lost.
    SettingsStore::setString(code, xml);
    if (!enter(created, code, theme, length)) return false;
    SettingsStore::setString(code + publishedSuffix, "false");
    SettingsStore::setString(code + creatorSuffix,
                             SettingsStore::getString(PlayerPrefManager::Last_UserName));
    return true;
}

void saveDownloaded(const std::string& code, const LevelDocument& level) {
    SettingsStore::setString(code, level.write());
    enter(downloaded, code, level.theme, level.length);
}

void moveCreated(const std::string& from, const std::string& to) {
    std::string codes = SettingsStore::getString(created);
    if (const auto at = codes.find(from); at != std::string::npos) {
        // Replaced in place, so the level keeps its rank in the list.
        SettingsStore::setString(created, codes.replace(at, from.size(), to));
    }
    // Theme and length are stored as numbers and the rest as text, hence two loops. The empty
    // suffix below moves the document itself.
    for (const char* suffix : {themeSuffix, lengthSuffix}) {
        if (!SettingsStore::has(from + suffix)) continue;
        SettingsStore::setInt(to + suffix, SettingsStore::getInt(from + suffix));
        SettingsStore::remove(from + suffix);
    }
    for (const char* suffix : {"", publishedSuffix, creatorSuffix, playCountSuffix}) {
        if (!SettingsStore::has(from + suffix)) continue;
        SettingsStore::setString(to + suffix, SettingsStore::getString(from + suffix));
        SettingsStore::remove(from + suffix);
    }
}

bool isPublished(const std::string& code) {
    return SettingsStore::getString(code + publishedSuffix) == "true";
}
int themeOf(const std::string& code) { return SettingsStore::getInt(code + themeSuffix); }
std::string creatorOf(const std::string& code) { return SettingsStore::getString(code + creatorSuffix); }
std::string playCountOf(const std::string& code) { return SettingsStore::getString(code + playCountSuffix); }

}  // namespace ridgerun::storedLevels

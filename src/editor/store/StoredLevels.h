#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ridgerun {

struct LevelDocument;

/// The user levels on this device. Each is a setting named by its code, with more settings beside it whose
/// keys begin with that code.
namespace storedLevels {

constexpr std::size_t codeLength = 6;
constexpr std::string_view codeDigits = "12345678";

// The keys of the two lists of codes.
constexpr std::string_view created = "createulevels";
constexpr std::string_view downloaded = "ulevelss";

/// Six digits from 1 to 8. Nothing else may become a key or part of an address.
bool isCode(std::string_view text);
/// A code that no level on this device has.
std::string drawCode();

/// Oldest first.
std::vector<std::string> codesIn(std::string_view list);

std::optional<std::string> document(std::string_view code);
/// Made on this device: in the created list.
bool isOwn(std::string_view code);
/// Stores the document, and on its first save enters it in the created list; true if this was the first.
bool saveCreated(const std::string& code, std::string_view xml, int theme, int length);
void saveDownloaded(const std::string& code, const LevelDocument& level);
/// Gives a created level, its entry in the list and its keys, another code, which no level here has.
void moveCreated(const std::string& from, const std::string& to);

/// Only where the settings say "true", which the game itself never writes.
bool isPublished(const std::string& code);
/// As it was at the first save.
int themeOf(const std::string& code);
std::string creatorOf(const std::string& code);
std::string playCountOf(const std::string& code);

}  // namespace storedLevels
}  // namespace ridgerun

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ridgerun {

class Session;

/// Reaches into the running game by the names that scripts use: "scene", "Class.field", "setting:KEY"...
/// A name that can never mean anything throws `BadScript`.
namespace probe {

/// Nothing if its object or component is not in the scene now.
std::optional<std::string> read(const Session& session, std::string_view value);
/// A setting becomes an int if `text` is a whole number and was not in quotes.
void write(std::string_view value, std::string_view text, bool quoted);
/// Gives the result as text, empty if there is none.
std::string call(std::string_view operation, std::span<const std::string> arguments);

}  // namespace probe
}  // namespace ridgerun

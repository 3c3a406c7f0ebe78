/*
 * Judges an address by a few simple rules, not by the full mail grammar: it splits at the at sign,
 * checks the characters on both sides, then checks what follows the last dot.
 */
#include "services/demo/Utilities.h"

#include <algorithm>
#include <array>

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<DaskoCustomEvent> customEvent{"DaskoCustomEvent"};
const Registration<emailValidator> validator{"emailValidator"};

constexpr auto knownEndings =
    std::to_array<std::string_view>({"com", "edu", "info", "gov", "int", "mil", "net", "org", "biz", "name",
                                     "museum", "coop", "aero", "pro", "tv"});

// Compares ranges directly, so the answer does not depend on the locale, as std::isalpha's would.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isName(std::string_view text) {
    const auto isAllowed = [](char c) {
        return isLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    };
    return !text.empty() && std::ranges::all_of(text, isAllowed);
}

bool isEnding(std::string_view text) {
    return (text.size() == 2 && std::ranges::all_of(text, isLetter)) ||
           std::ranges::count(knownEndings, text) > 0;
}

}  // namespace

void emailValidator::describe(Schema<emailValidator>& schema) {
    schema.operation("IsValidEmail", &emailValidator::IsValidEmail);
}

bool emailValidator::IsValidEmail(std::string_view email) {
    const auto halves = strings::split(email, '@');
    // The order matters: front() needs text that is not empty, and isName has made sure of that by
    // then.
    if (halves.size() != 2 || !isName(halves[0]) || halves[0].front() == '.') return false;
    const std::string_view domain = halves[1];
    const std::size_t dot = domain.rfind('.');
    // With x.y.org, "x.y" is checked as the name and "org" as the ending. A domain without a dot
    // fails before substr can use the position.
    return dot != domain.npos && isName(domain.substr(0, dot)) && isEnding(domain.substr(dot + 1));
}

}  // namespace ridgerun

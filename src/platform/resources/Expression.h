#pragma once

#include <string>
#include <string_view>

#include "platform/resources/Markup.h"

namespace ridgerun::markup {

/// The value, as text, of what stands between a pair of braces. Throws a `Fault`.
std::string evaluate(std::string_view expression, const Parameters& variables);

/// Empty, "0" and "false" are false.
bool isTrue(std::string_view value);

}  // namespace ridgerun::markup

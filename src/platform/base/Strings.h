#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text handling that is the same on every machine, whatever its locale.
namespace ridgerun::strings {

std::string_view trim(std::string_view text);
/// Every piece between separators, untrimmed and empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);
/// The pieces between separators, trimmed; none for a blank text.
std::vector<std::string_view> items(std::string_view text, char separator = ',');
/// The runs of characters between blanks.
std::vector<std::string_view> words(std::string_view text);

bool contains(std::string_view text, std::string_view part);
std::string lowerCase(std::string_view text);

/// The whole text as a number, blanks around it aside.
std::optional<int> toInt(std::string_view text);
/// The whole text as a finite number with a decimal point.
std::optional<float> toFloat(std::string_view text);
std::optional<double> toDouble(std::string_view text);

}  // namespace ridgerun::strings

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files that the game is made of, by paths such as "scenes/Start.xml". They are looked for in
/// `content/` and in `generated/` (what the build makes, such as sounds) beside the program, or under
/// `../share/ridgerun/` when it is installed. No path can lead out of these folders.
namespace ridgerun::content {

std::optional<std::filesystem::path> locate(std::string_view path);
bool exists(std::string_view path);
std::optional<std::string> read(std::string_view path);

/// The paths of all files below `folder` that end in `extension`, sorted.
std::vector<std::string> list(std::string_view folder, std::string_view extension);

/// For the rest of the launch, files in `folder` are found before the game's own.
void overlay(const std::filesystem::path& folder);

std::filesystem::path programFolder();

}  // namespace ridgerun::content

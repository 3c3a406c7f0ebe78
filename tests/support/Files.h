#pragma once

#include <filesystem>
#include <string>

namespace ridgerun {

/// The path of a file of the repository, such as "deploy/nginx.conf".
std::filesystem::path projectFile(const std::filesystem::path& path);

/// All the bytes of a file; empty if it cannot be read.
std::string contentsOf(const std::filesystem::path& file);

}  // namespace ridgerun

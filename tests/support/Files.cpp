#include "support/Files.h"

#include <fstream>
#include <iterator>

#include "platform/resources/Content.h"

namespace ridgerun {

std::filesystem::path projectFile(const std::filesystem::path& path) {
    return std::filesystem::canonical(content::programFolder() / "content").parent_path() / path;
}

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream stream{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{stream}, {}};
}

}  // namespace ridgerun

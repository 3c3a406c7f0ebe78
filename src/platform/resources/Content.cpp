/*
 * Finds content files by relative path in an ordered list of folders, where the first folder that
 * has the file wins. `exists` and `read` rest on `locate`, while `list` gathers names from all the
 * folders. The list is filled on first use, and `overlay` puts a folder in front, so that its
 * files hide those of the same path behind it.
 */
#include "platform/resources/Content.h"

#include <SDL_filesystem.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/base/PerLaunch.h"
#include "platform/base/Strings.h"

namespace ridgerun::content {
namespace {

namespace fs = std::filesystem;

PerLaunch<std::vector<fs::path>> searchOrder;

std::vector<fs::path>& folders() {
    if (searchOrder->empty()) {
        std::error_code ignored;
        const bool installed = !fs::is_directory(programFolder() / "content", ignored);
        const fs::path home = installed ? programFolder() / "../share/ridgerun" : programFolder();
        searchOrder = {home / "content", home / "generated"};
    }
    return searchOrder;
}

// An empty step also means a leading slash, and joining an absolute path to a folder would discard
// the folder.
bool staysInside(std::string_view path) {
    const auto steps = strings::split(path, '/');
    return std::ranges::none_of(steps, [](std::string_view step) { return step.empty() || step == ".."; }) &&
           path.find('\0') == path.npos;
}

}  // namespace

std::optional<fs::path> locate(std::string_view path) {
    if (!staysInside(path)) return std::nullopt;
    for (const fs::path& folder : folders()) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / path, ignored)) return folder / path;
    }
    return std::nullopt;
}

bool exists(std::string_view path) { return locate(path).has_value(); }

std::optional<std::string> read(std::string_view path) {
    const auto file = locate(path);
    if (!file) return std::nullopt;
    std::ifstream stream{*file, std::ios::binary};
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    // An empty file gives an empty string, not an empty optional.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> list(std::string_view folder, std::string_view extension) {
    // The set sorts the paths and keeps one of each that several folders share.
    std::set<std::string> paths;
    for (const fs::path& root : folders()) {
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator{root / folder, absent}) {
            // Relative to the root and not to `folder`, so that the result can go straight to
            // `read`.
            std::string path = entry.path().lexically_relative(root).generic_string();
            if (entry.is_regular_file() && path.ends_with(extension)) paths.insert(std::move(path));
        }
    }
    return {paths.begin(), paths.end()};
}

void overlay(const fs::path& folder) { folders().insert(folders().begin(), folder); }

fs::path programFolder() {
    static const fs::path folder = [] {
        const std::unique_ptr<char, decltype(&SDL_free)> path{SDL_GetBasePath(), SDL_free};
        // SDL ends the path with a separator, which `parent_path` takes off: "/games/ridge/"
        // becomes "/games/ridge".
        return fs::path{path ? path.get() : "./"}.parent_path();
    }();
    return folder;
}

}  // namespace ridgerun::content

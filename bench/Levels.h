#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "driver/Course.h"
#include "platform/resources/Content.h"

namespace ridgerun {

/// A level that has a proof ride, as playtest lines.
struct Level {
    std::string name;
    std::string setUp;
    std::string ride;
};

/// Gives true, so that it can run to initialise a constant.
template <class Visit>
bool forEachLevel(Visit visit) {
    namespace fs = std::filesystem;
    const fs::directory_iterator folder{content::programFolder() / "../tests/rides"};
    for (const fs::path& file : std::set<fs::path>(begin(folder), end(folder))) {
        const Course course{file.stem().string()};
        visit(Level{course.name(), course.preamble(), fmt::format("run \"{}\"", file.string())});
    }
    return true;
}

}  // namespace ridgerun

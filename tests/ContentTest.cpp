#include "platform/resources/Content.h"

#include "platform/resources/Markup.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

/// "scenes/Start.xml" gives "Start".
std::string nameOf(const std::string& file, std::string_view folder) {
    return std::filesystem::path{file}.lexically_relative(folder).replace_extension().string();
}

class Content : public Launch {
protected:
    void expectNoFault(const std::string& file) {
        EXPECT_THAT(session.takeFaults(), testing::IsEmpty()) << file;
    }
};

TEST_F(Content, EverySceneLoadsAndRuns) {
    for (const std::string& file : content::list("scenes", ".xml")) {
        relaunch();
        load(nameOf(file, "scenes"));
        wait(5);
        expectNoFault(file);
    }
}

/// Built under a hidden parent, since many of them can only run in their own scene.
TEST_F(Content, EveryTemplateAndLevelBuilds) {
    for (const auto folder : {"templates", "levels"}) {
        for (const std::string& file : content::list(folder, ".xml")) {
            if (markup::needsParameters(file) || markup::load(file)->name != "object") continue;
            Object& holder = build("<object active='false'/>");
            scene::instantiate(nameOf(file, ""), {.parent = holder});
            holder.destroy();
            frames(1);
            expectNoFault(file);
        }
    }
}

}  // namespace
}  // namespace ridgerun

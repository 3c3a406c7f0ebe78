#include "platform/resources/Content.h"

#include <set>

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/resources/Markup.h"
#include "platform/scene/ClassInfo.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

/// In the folder "textures", "textures/ui/Coin.svg" gives "ui/Coin".
std::string nameOf(const std::string& file, std::string_view folder) {
    return std::filesystem::path{file}.lexically_relative(folder).replace_extension().string();
}

/// What the scenes, templates and levels are made of.
struct Survey {
    std::vector<std::string> wholes;  ///< The files that can be loaded by themselves.
    std::set<std::string> parts;      ///< Those that another one uses.
    std::set<std::string> names;      ///< Of all their elements.

    Survey() {
        for (const auto folder : {"scenes", "templates", "levels"}) {
            for (const std::string& file : content::list(folder, ".xml")) {
                const Element written = Element::fromXml(*content::read(file), file);
                noteNames(written);
                if (markup::needsParameters(file) || (written.name != "object" && written.name != "scene"))
                    continue;
                wholes.push_back(file);
                noteParts(*markup::load(file), file);
            }
        }
    }

    void noteNames(const Element& element) {
        names.insert(element.name);
        for (const Element& child : element.children) noteNames(child);
    }

    void noteParts(const Element& element, const std::string& whole) {
        // What stands in a component is the component's to build, and it may never do so.
        if (element.name != "object" && element.name != "scene") return;
        if (element.place.file != whole) parts.emplace(element.place.file);
        for (const Attribute& attribute : element.attributes) {
            if (attribute.place.file != whole) parts.emplace(attribute.place.file);
        }
        for (const Element& child : element.children) noteParts(child, whole);
    }
};

class Content : public Launch {
protected:
    void expectNoFault(const std::string& file) {
        // What is hidden would otherwise never be built.
        for (const auto& renderer : scene::top().allInTree<Renderer>(Among::all))
            EXPECT_NO_THROW(renderer->model()) << file;
        EXPECT_THAT(session.takeFaults(), testing::IsEmpty()) << file;
    }
};

TEST_F(Content, EverySceneLoadsAndRuns) {
    for (const std::string& file : content::list("scenes", ".xml")) {
        relaunch();
        load(std::filesystem::path{file}.stem().string());
        wait(5);
        expectNoFault(file);
    }
}

/// Built under a hidden parent, since many of them can only run in their own scene. A template that is
/// part of another file is checked where it is used, as it may refer to what surrounds it there.
TEST_F(Content, EveryTemplateAndLevelBuilds) {
    const Survey survey;
    for (const std::string& file : survey.wholes) {
        if (file.starts_with("scenes/") || survey.parts.contains(file)) continue;
        Object& holder = build("<object active='false'/>");
        scene::instantiate(nameOf(file, ""), {.parent = holder});
        expectNoFault(file);
        holder.destroy();
        frames(1);
    }
}

TEST_F(Content, EveryComponentClassIsCarriedBySomething) {
    Survey survey;
    // These come without being named: by an object's attributes, and by a mirror.
    survey.names.insert({"Area", "ReflectionCameraControl"});
    for (const ClassInfo* info : ClassInfo::all()) {
        EXPECT_TRUE(!info->make || survey.names.contains(std::string{info->name})) << info->name;
    }
}

TEST_F(Content, EveryPictureCanBePainted) {
    for (const auto extension : {".svg", ".xml"}) {
        for (const std::string& file : content::list("textures", extension)) {
            const std::string root = Element::fromXml(*content::read(file), file).name;
            if ((root != "svg" && root != "picture") || markup::needsParameters(file)) continue;
            Texture::load(nameOf(file, "textures"))->image();
            expectNoFault(file);
        }
    }
}

}  // namespace
}  // namespace ridgerun

#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ridgerun {

struct Element;

/// An object tree in a file, from which `scene::instantiate` makes objects.
class Template {
public:
    /// "traps/Bomb" is templates/traps/Bomb.xml; failing that, the path counts from the content folder
    /// ("levels/1-01"). Parameters may follow: "bike/Set; number=3". Null if there is no such file.
    static std::shared_ptr<Template> load(std::string_view path);

    Template(std::string requested, std::string fileName)
        : request(std::move(requested)), file(std::move(fileName)) {}

    const std::string& path() const { return request; }
    /// The expanded tree; the file is first read now.
    std::shared_ptr<const Element> markup() const;

private:
    std::string request;
    std::string file;
};

}  // namespace ridgerun

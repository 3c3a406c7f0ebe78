/*
 * Picks a template's file by existence alone, under templates/ first; `markup` reads it later and
 * takes the parameters from the request, which is therefore stored in full.
 */
#include "platform/scene/Template.h"

#include "platform/resources/Content.h"
#include "platform/resources/Markup.h"

namespace ridgerun {

std::shared_ptr<Template> Template::load(std::string_view path) {
    const std::string name = markup::Request::from(path).path + ".xml";
    for (const std::string& file : {"templates/" + name, name}) {
        if (content::exists(file)) return std::make_shared<Template>(std::string{path}, file);
    }
    return nullptr;
}

std::shared_ptr<const Element> Template::markup() const {
    return markup::load(file, markup::Request::from(request).parameters);
}

}  // namespace ridgerun

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/resources/Element.h"

/// What every content file may use to say a thing once: parameters, `{expressions}`, repeats, tables,
/// conditions, includes and `use`. Expanding leaves plain elements that remember where they were written.
/// docs/markup.md describes the language. Mistakes throw a `ContentFault`.
namespace ridgerun::markup {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// A resource path with the values for its parameters: "props/Cactus; height=3; arms=2".
struct Request {
    std::string path;
    Parameters parameters{};

    static Request from(std::string_view text);
};

/// The expanded root of a content file such as "models/Crate.xml". Asking again is cheap.
std::shared_ptr<const Element> load(std::string_view file, const Parameters& parameters = {});

/// Lets go of the expanded trees that nobody holds. A scene calls it once it is built, since its objects and
/// the resources made for them no longer read the trees; what is asked for again is expanded again.
void releaseExpansions();

/// Expands a tree that is not a file of its own.
Element expand(const Element& source, const Parameters& parameters = {});

/// Whether the file has a parameter without a default, and so can only be used from another.
bool needsParameters(std::string_view file);

/// Whether the file has a parameter of that name.
bool accepts(std::string_view file, std::string_view parameter);

/// `text` with every `{expression}` replaced by its value.
std::string substitute(std::string_view text, const Parameters& variables);

}  // namespace ridgerun::markup

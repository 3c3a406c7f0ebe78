/*
 * Turns XML text into a tree of `Element`s that own their strings, answers lookups on it and
 * reports faults by file and line. pugixml parses the text, then `Transcriber` walks the result
 * once and copies it. The walk goes in document order because the line count carries on from the
 * last place asked for. The pugixml document is gone when `fromXml` returns, so nothing in an
 * `Element` may point into it.
 */
#include "platform/resources/Element.h"

#include <algorithm>
#include <pugixml.hpp>
#include <set>

namespace ridgerun {
namespace {

constexpr int deepestNesting = 100;

// The set never gives up a name and its nodes don't move, so the view stays valid after the
// caller's text is gone.
std::string_view everlasting(std::string_view name) {
    static std::set<std::string, std::less<>> names;
    return *names.emplace(name).first;
}

/// Copies a parsed document, counting lines as it goes. Nodes must be asked for in document order.
class Transcriber {
public:
    Transcriber(std::string_view xml, std::string_view fileName)
        : source(xml), here{everlasting(fileName), 1} {}

    Place placeAt(std::ptrdiff_t offset) {
        const std::ptrdiff_t end = std::clamp(offset, counted, std::ssize(source));
        here.line += static_cast<int>(std::count(source.begin() + counted, source.begin() + end, '\n'));
        counted = end;
        return here;
    }

    Element copy(const pugi::xml_node& node, int depth = 0) {
        Element element{.name = node.name(), .place = placeAt(node.offset_debug())};
        if (depth > deepestNesting) element.fail("elements are nested too deeply");
        for (const auto& attribute : node.attributes()) {
            // Names point into one copy of the source, so their distance is a distance in the file.
            const Place place = placeAt(node.offset_debug() + (attribute.name() - node.name()));
            element.attributes.push_back({attribute.name(), attribute.value(), place});
        }
        for (const auto& child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(copy(child, depth + 1));
            } else {
                // Character data on both sides of a child is joined: "a", a child, then "c" gives
                // "ac".
                element.text += child.value();
            }
        }
        element.text = std::string{strings::trim(element.text)};
        return element;
    }

private:
    std::string_view source;
    Place here;
    std::ptrdiff_t counted = 0;
};

}  // namespace

void Place::fail(std::string_view message) const { throw ContentFault{*this, message}; }

Element Element::fromXml(std::string_view xml, std::string_view fileName) {
    Transcriber transcriber{xml, fileName};
    pugi::xml_document document;
    const auto result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    // Nothing has been counted yet, so the line is found from the start of the text.
    if (!result) transcriber.placeAt(result.offset).fail(result.description());
    return transcriber.copy(document.document_element());
}

const Attribute* Element::attribute(std::string_view key) const {
    const auto found = std::ranges::find(attributes, key, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

// An attribute that exists is replaced where it stands, which keeps the order; a new one goes
// last.
void Element::set(Attribute attribute) {
    const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
    (found == attributes.end() ? attributes.emplace_back() : *found) = std::move(attribute);
}

const Element* Element::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &Element::name);
    return found == children.end() ? nullptr : &*found;
}

void Element::allowOnly(std::string_view names) const {
    const auto allowed = strings::words(names);
    for (const Attribute& written : attributes) {
        if (std::ranges::find(allowed, written.name) == allowed.end()) {
            written.place.fail(fmt::format("{} has no attribute \"{}\"", name, written.name));
        }
    }
}

void Element::failMissing(std::string_view key) const { fail("{} needs \"{}\"", name, key); }

}  // namespace ridgerun

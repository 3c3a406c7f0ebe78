/*
 * Serves lookups into product.xml, whose expanded tree is loaded at the first request and then
 * held in `root`, so `releaseExpansions` leaves it in place.
 */
#include "platform/resources/Product.h"

#include "platform/base/PerLaunch.h"
#include "platform/resources/Markup.h"

namespace ridgerun::product {
namespace {
PerLaunch<std::optional<std::string>> chosenHost;
PerLaunch<std::shared_ptr<const Element>> root;
}  // namespace

const Element& values() {
    if (!*root) root = markup::load("product.xml");
    return **root;
}

std::string value(std::string_view name) {
    const auto dot = name.find('.');
    if (dot == name.npos) return values().get(name);
    const Element* group = values().child(name.substr(0, dot));
    if (!group) values().fail("there is no value \"{}\"", name);
    return group->get(name.substr(dot + 1));
}

std::string host() {
    // A host that was set wins even when it is empty, since the test is for presence, not for
    // content.
    std::string address = *chosenHost ? **chosenHost : value("host");
    while (address.ends_with('/')) address.pop_back();
    return address;
}

void setHost(std::string address) { chosenHost = std::move(address); }

}  // namespace ridgerun::product

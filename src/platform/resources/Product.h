#pragma once

#include <string>
#include <string_view>

#include "platform/resources/Element.h"

/// The values in product.xml: what would differ if the game were published by someone else.
namespace ridgerun::product {

const Element& values();

/// An attribute of the root ("title"), or of one of its children ("links.terms").
std::string value(std::string_view name);

/// The server's address without a closing slash; empty when everything is served inside the process.
std::string host();
/// Replaces the host for the rest of the launch.
void setHost(std::string address);

}  // namespace ridgerun::product

#pragma once

#include <memory>

#include "platform/base/PerLaunch.h"
#include "platform/scene/Object.h"

/// The way to the outside services: `clients::get<PushClient>().post(...)`.
namespace ridgerun::clients {

/// The object that carries the clients which work on the device alone. It is made when first asked for,
/// from templates/clients/Device.xml, and lasts for the launch.
Object& device();

template <class Client>
inline PerLaunch<std::shared_ptr<Client>> replacement;

/// Puts another implementation in the place of the device's own for this launch. Do so before first use.
template <class Client>
void replace(std::shared_ptr<Client> client) {
    replacement<Client> = std::move(client);
}

template <class Client>
Client& get() {
    if (const auto& other = *replacement<Client>) return *other;
    return *device().getInTree<Client>();
}

}  // namespace ridgerun::clients

/*
 * Makes the shared device object when first asked for, and again if its `Ref` has emptied.
 */
#include "platform/clients/Clients.h"

#include "platform/scene/Scene.h"

namespace ridgerun::clients {

Object& device() {
    static Ref<Object> carrier;
    if (!carrier) {
        carrier = scene::instantiate("clients/Device");
        carrier->keepAcrossScenes();
    }
    return *carrier;
}

}  // namespace ridgerun::clients

#pragma once

#include <memory>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Renderer;
class Texture;

/// The three renderers of a rider that take the outfit, for the animated rider and for the ragdoll.
class DressedRider : public Behaviour {
public:
    static void describe(Schema<DressedRider>& schema);

    void SetHelmetTexture(const std::shared_ptr<Texture>& texture);
    void SetCharJacketTexture(const std::shared_ptr<Texture>& texture);
    void SetCharPantTexture(const std::shared_ptr<Texture>& texture);

    Ref<Renderer> anim_helmet, ragdoll_helmet;
    Ref<Renderer> anim_jacket, ragdoll_jacket;
    Ref<Renderer> anim_pant, ragdoll_pant;
};

/// The rider of the menu's showroom.
class RBike_Upgrade final : public DressedRider {};

}  // namespace ridgerun

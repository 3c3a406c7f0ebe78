/*
 * Puts an outfit's textures on a rider. Each setter passes its texture through dress to a pair of
 * renderers, one on the animated rider and one on the ragdoll, so the outfit stays the same when a
 * crash swaps one for the other. The setters share no state and can be called in any order.
 */
#include "gameplay/bike/DressedRider.h"

#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<RBike_Upgrade> registration{"RBike_Upgrade"};

// Skips an empty reference, so a rider that lacks one of the pair still gets the texture on the
// other.
void dress(std::initializer_list<Ref<Renderer>> renderers, const std::shared_ptr<Texture>& texture) {
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->setTexture(texture);
    }
}

}  // namespace

void DressedRider::describe(Schema<DressedRider>& schema) {
    schema.field("anim_helmet", &DressedRider::anim_helmet)
        .field("ragdoll_helmet", &DressedRider::ragdoll_helmet)
        .field("anim_jacket", &DressedRider::anim_jacket)
        .field("ragdoll_jacket", &DressedRider::ragdoll_jacket)
        .field("anim_pant", &DressedRider::anim_pant)
        .field("ragdoll_pant", &DressedRider::ragdoll_pant)
        .operation("SetHelmetTexture", &DressedRider::SetHelmetTexture)
        .operation("SetCharJacketTexture", &DressedRider::SetCharJacketTexture)
        .operation("SetCharPantTexture", &DressedRider::SetCharPantTexture);
}

void DressedRider::SetHelmetTexture(const std::shared_ptr<Texture>& texture) {
    dress({anim_helmet, ragdoll_helmet}, texture);
}

void DressedRider::SetCharJacketTexture(const std::shared_ptr<Texture>& texture) {
    dress({anim_jacket, ragdoll_jacket}, texture);
}

void DressedRider::SetCharPantTexture(const std::shared_ptr<Texture>& texture) {
    dress({anim_pant, ragdoll_pant}, texture);
}

}  // namespace ridgerun

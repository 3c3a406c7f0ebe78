/*
 * Responds to a front wheel entering the zone with three separate checks. The zone's tag may set
 * the view flags that SmoothFollowCs reads as it blends, or give the bike its boost, and its name
 * may start flames with a sound. Other colliders are ignored, and the zone's own renderer is
 * switched off at the start.
 */
#include "gameplay/camera/Checkcamtrigger.h"

#include "core/SoundManager.h"
#include "gameplay/bike/RBike.h"
#include "gameplay/camera/SmoothFollowCs.h"
#include "gameplay/traps/Wheels.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {
const Registration<Checkcamtrigger> registration{"Checkcamtrigger"};
}

void Checkcamtrigger::describe(Schema<Checkcamtrigger>& schema) {
    schema.field("orginalName", &Checkcamtrigger::orginalName);
}

void Checkcamtrigger::onStart() {
    if (const Ref<Renderer> renderer = object().get<Renderer>()) renderer->setEnabled(false);
}

void Checkcamtrigger::onTriggerEnter2D(const Contact& contact) {
    if (!isFrontWheel(contact.other)) return;
    switchView();
    if (object().tag == "Booster" && RBike::obj) RBike::obj->SetBoosterForce();
    lightFire();
}

void Checkcamtrigger::switchView() const {
    const std::string& tag = object().tag;
    const bool isViewZone =
        tag == "Longview" || tag == "Longview2" || tag == "Longview3" || tag == "Normalview";
    if (!isViewZone || !SmoothFollowCs::mee) return;
    // Assigning all three flags clears the old view while setting the new one; "Normalview"
    // matches none of them and so leaves them all false.
    SmoothFollowCs::mee->Islongview = tag == "Longview";
    SmoothFollowCs::mee->Islongview2 = tag == "Longview2";
    SmoothFollowCs::mee->Islongview3 = tag == "Longview3";
}

void Checkcamtrigger::lightFire() {
    orginalName = object().name;
    if (!orginalName.starts_with("Fire_trigger")) return;
    // A zone named "Fire_trigger3" looks for "Fire_trigger3a"; without that object or its
    // particles there is no sound either.
    const Ref<Object> jet = scene::find(orginalName + "a");
    const Ref<ParticleSystem> flames = jet ? jet->get<ParticleSystem>() : nullptr;
    if (!flames) return;
    flames->play();
    if (SoundManager::obj) SoundManager::obj->PlaySource2Clip(SoundManager::fire, 0);
}

}  // namespace ridgerun

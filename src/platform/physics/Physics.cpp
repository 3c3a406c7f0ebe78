/*
 * Steps both worlds before delivering contacts from either, so the behaviours called find neither
 * world a step behind.
 */
#include "platform/physics/Physics.h"

#include "platform/physics2d/World2D.h"
#include "platform/physics3d/World3D.h"

namespace ridgerun::physics {

void step() {
    World2D::get().step();
    World3D::get().step();
    World2D::get().deliverContacts();
    World3D::get().deliverContacts();
}

void showBetweenSteps(float fraction) {
    World2D::get().show(fraction);
    World3D::get().show(fraction);
}

}  // namespace ridgerun::physics

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Dresses the older rider, on whose helmet it sits. "View" shows what the shop is showing and "Change" what
/// is equipped; a pack is the helmet, jersey and pants ("paint") of one number.
class Helmetchange final : public Behaviour {
public:
    static void describe(Schema<Helmetchange>& schema);

    void Changehelmettexture();
    void Changejersytexture();
    void Changepainttexture();
    void Changepacktexture();
    void Viewhelmettexture();
    void Viewjersytexture();
    void Viewpainttexture();
    void Viewpacktexture();

private:
    void onStart() override;

    void wearHelmet(int number);
    void wearJersey(int number);
    void wearPants(int number);
    void wearPack(int number);

    Ref<Object> Jersey;
    Ref<Object> Paint;
};

}  // namespace ridgerun

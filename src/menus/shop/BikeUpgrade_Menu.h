#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Texture;

/// The showroom's bike and rider. They show what is being looked at, which need not be owned.
class BikeUpgrade_Menu final : public Behaviour {
public:
    static void describe(Schema<BikeUpgrade_Menu>& schema);
    void ShowBike();
    void ShowChar();
    void UpdateBike();

    static inline Ref<BikeUpgrade_Menu> Instance;

    // Counted from 1.
    int current_bikeMenu = 1;
    int current_jacketMenu = 1;
    int current_pantMenu = 1;
    int current_helmetMenu = 1;

private:
    void onCreate() override { UpdateBike(); }
    void onStart() override { Instance = this; }

    std::vector<Ref<Object>> bikes;
    Ref<Object> Bike;
    std::vector<std::shared_ptr<Texture>> helmets, jackets, pants;
};

}  // namespace ridgerun

#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Text;
class Texture;

/// Prepares a run: shows the equipped bike at the start and dresses its rider. In a race it also shows the
/// opponent, the progress map and the countdown. It must come after the `LevelsManager` in its scene.
class BikeUpgrade final : public Behaviour {
public:
    // What is equipped, counted from 1.
    static inline PerLaunch<int> current_bike{1};
    static inline PerLaunch<int> current_jacket{1};
    static inline PerLaunch<int> current_pant{1};
    static inline PerLaunch<int> current_helmet{1};

    static inline Ref<BikeUpgrade> Instance;
    /// Halts the player's bike.
    static inline PerLaunch<bool> IsGamePaused;

    static void describe(Schema<BikeUpgrade>& schema);

    void ShowBike();
    void ShowChar();
    /// Hides the loading overlay and starts the countdown.
    void StartGame();
    void ShowStart();
    void waitingAnim();
    /// Whether the countdown has come to "Go".
    bool saidGo() const;

    std::vector<Ref<Object>> bikes;  ///< One bike set for each bike number.
    Ref<Object> Bike;                ///< The one that is shown.
    Ref<Object> OpponentBike;        ///< It starts beside the player, and keeps its z.
    std::vector<std::shared_ptr<Texture>> helmets, jackets, pants;

    Ref<Object> Pause;
    Ref<Object> MultiPlayerMap;
    Ref<Object> PointerSelf, PointerOpponent;
    Vec3 StartPosition{};
    Vec3 FinalPosition{};
    float distance = 0;  ///< From start to finish, along x.
    Vec3 PointerInitialPosition{};
    float PointerToTravel = 1000;
    Ref<Text> StartText;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void dress(Object& bikeSet, int helmet, int jacket, int pant) const;
    void movePointer(Object& pointer, const Object& bikeSet) const;

    int count = 0;     ///< The step of the waiting text.
    int startVal = 0;  ///< The step of the countdown.
};

}  // namespace ridgerun

#pragma once

#include "menus/older/OlderRecord.h"

namespace ridgerun {

/// An earlier twin of `Menu`. Nothing else reads its record, so the models go on showing that of `Menu`.
class Menu_OLD final : public OlderRecord<Menu_OLD> {
public:
    static void describe(Schema<Menu_OLD>& schema);
    Menu_OLD();

private:
    void prepare() override { lvldistance = 0; }
    void onLevelPicked() override;
    void onViewed(Gear gear, int number) override;
    void onBought(Gear gear, int number) override;
};

}  // namespace ridgerun

#pragma once

#include "menus/older/OlderRecord.h"

namespace ridgerun {

/// The shop of the older menu. The older levels, their result screens and the editor read its record.
class Menu final : public OlderRecord<Menu> {
public:
    Menu();

private:
    void prepare() override;
    void onLevelPicked() override;
    void onBought(Gear gear, int number) override;
};

}  // namespace ridgerun

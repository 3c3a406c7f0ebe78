#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The menu's way to the editor, its tutorial and the lists of user levels.
class UserLevels_KN final : public Behaviour {
public:
    void Open();
    void Close();
    void OpenMenu();
    void OpenWorldSelection();

    Ref<Object> userLevelsPop;
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class LevelButtonsCreator_KN;
class Picture;
class Text;

/// One tile of the level strip. The one at the focus grows and becomes the selected level.
class LevelSObject final : public Behaviour {
public:
    static void describe(Schema<LevelSObject>& schema);
    void UpdateSprite();
    /// The distance to the focus, rounded.
    int checkFocusedBtn() const;

    Ref<Text> lvlNumber;
    int isLock = 0;

private:
    void onStart() override;
    void onLateUpdate() override;
    void ActiveChecking() { canCheck = true; }
    int level() const;

    Ref<Object> objToCheck;  ///< The focus.
    Ref<Picture> skin;
    Ref<Object> lockSign;
    Ref<LevelButtonsCreator_KN> levelsBtnCreatorRef;
    bool canCheck = false;
    Color col1, col2;  ///< The skin's, open and locked.
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The finish line: a 2D trigger that the bike's body ends the run in.
class LevelFinishTrigger final : public Behaviour {
public:
    static void describe(Schema<LevelFinishTrigger>& schema);

private:
    void onTriggerEnter2D(const Contact& contact) override;
    void finishUserLevel() const;

    bool isEditor = false;  ///< The level was made in the editor, so `LevelEditorController` runs it.
};

}  // namespace ridgerun

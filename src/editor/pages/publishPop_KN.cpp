/*
 * Shows the code of a newly published level and lets the player copy it, replay or leave. Enabling
 * the page picks the wording, starts the animations and clears the save point. The code itself
 * comes separately through `ShowPublishedCode`, and the text on the page is its only store here.
 */
#include "editor/pages/publishPop_KN.h"

#include "editor/EditorScenes.h"
#include "editor/store/LevelParser.h"
#include "gameplay/run/GameController.h"
#include "platform/clients/CloudStore.h"
#include "platform/scene/Describe.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {
const Registration<publishPop_KN> registration{"publishPop_KN"};

}  // namespace

void publishPop_KN::describe(Schema<publishPop_KN>& schema) {
    // The schema inherits from `AnimatedPage`, not from `LevelPage`, so operations that come from
    // the latter, such as `Replay` and `NextLevel`, are registered here.
    schema.inherit<AnimatedPage>()
        .field("publishTxt", &publishPop_KN::publishTxt)
        .field("sharedWords", &publishPop_KN::sharedWords)
        .field("deviceWords", &publishPop_KN::deviceWords)
        .operation("Open", &publishPop_KN::Open)
        .operation("Close", &publishPop_KN::Close)
        .operation("Replay", &publishPop_KN::Replay)
        .operation("ShowPublishedCode", &publishPop_KN::ShowPublishedCode)
        .operation("GoHome", &publishPop_KN::GoHome)
        .operation("GoHomeMain", &publishPop_KN::GoHomeMain)
        .operation("NextLevel", &publishPop_KN::NextLevel)
        .operation("Shareit", &publishPop_KN::Shareit);
    describeIdle(schema, {"ShareFB", "InviteFriends"});
}

void publishPop_KN::onEnable() {
    // Exactly one of the two wordings is shown, depending on whether the store is shared.
    const bool shared = CloudStore::current().isShared();
    sharedWords->setActive(shared);
    deviceWords->setActive(!shared);
    slideIn(objectsType1, {0, val}, {.delay = 0.5f});
    growIn(objectsType2, {.time = 1, .delay = 0.5f, .stagger = 0.2f});
    growIn(objectsType3, {.time = 0.3f, .delay = 0.2f, .stagger = 0.1f, .ease = Ease::easeInOutBack});
    // The save point is static, so without this one from the last ride would stay set.
    GameController::savepoint = GameController::noSavePoint;
}

// `Shareit` copies this text as it stands, so it must be the bare code, without a label.
void publishPop_KN::ShowPublishedCode(const std::string& text) { publishTxt->text = text; }

void publishPop_KN::GoHome() { editorScenes::leaveForUserLevels(); }

void publishPop_KN::Shareit() { LevelParser::copyLevelCode(publishTxt->text); }

}  // namespace ridgerun

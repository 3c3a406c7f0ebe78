#pragma once

#include <fmt/format.h>

#include "editor/MainView.h"
#include "editor/pieces/Catalogue.h"
#include "editor/store/LevelParser.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/settings/SettingsStore.h"
#include "support/Launch.h"

namespace ridgerun {

class Editor : public Launch {
protected:
    /// Of the start and the finish.
    static constexpr float deckHeight = -4.03f;

    /// Returns when the opening glide is over.
    void openEditor() {
        load("LevelEditor");
        wait(4);
    }

    /// The level store without a scene.
    LevelParser& openStore() {
        build("<object><LevelStoreStarter/></object>");
        frames(2);
        return *LevelParser::mee;
    }

    Object& place(std::string_view name, Vec2 position, float angle = 0) {
        Object& piece = catalogue::create(name, position, angle);
        MainView::addToLevel(piece);
        frames(1);
        return piece;
    }

    /// Girders from the start to the finish.
    void buildRoad() {
        for (float x = 32; x < 130; x += 28) place("Long3", {x, deckHeight});
    }

    /// Where a point of the level is on the screen, as a script names it.
    static std::string onScreen(Vec2 point) {
        const Vec3 at = Camera::main()->worldToViewport({point, 0});
        return fmt::format("{} {}", at.x, at.y);
    }

    void tapAt(Vec2 point) { play("tap " + onScreen(point)); }
    void drag(Vec2 from, Vec2 to) { play(fmt::format("drag {} {} 0.3", onScreen(from), onScreen(to))); }

    static std::string setting(std::string_view key) { return SettingsStore::asText(key).value_or("absent"); }
};

}  // namespace ridgerun

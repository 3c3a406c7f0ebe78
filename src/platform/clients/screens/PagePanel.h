#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Text;
class Texture;

/// Stands in for a web view: it shows a page of promoted games (see docs/services.md for the format).
/// The game runs on underneath.
class PagePanel final : public Behaviour {
public:
    static void describe(Schema<PagePanel>& schema);

    /// Fetches the page and its pictures, unless it has them or is at it.
    void preload(const std::string& link);
    /// The game with the id `ownPackage` is left out. An exit page has buttons to quit and to stay.
    void show(const std::string& link, std::string ownPackage, bool asExitPage);
    void hide();
    /// The package id of the game on a tile; empty if the tile shows none.
    std::string packageOn(int tile) const;

private:
    struct Game {
        std::string package;
        std::string title;
        std::string text;
        std::string pictureLink;
        std::shared_ptr<Texture> picture{};
    };
    struct Page {
        bool loading = false;
        std::vector<Game> games;
    };

    Routine fetch(std::string link);
    std::vector<Game> shownGames() const;
    void refresh();

    Ref<Object> window;
    Ref<Object> tiles;  ///< Each child holds the picture "Art" and the texts "Name" and "Detail".
    Ref<Object> exitButtons;
    Ref<Object> pageButtons;
    Ref<Text> heading;
    Ref<Text> status;

    std::map<std::string, Page> pages;
    std::string shownLink;
    std::string hiddenPackage;
};

}  // namespace ridgerun

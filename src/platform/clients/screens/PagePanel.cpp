/*
 * Fetches pages of promoted games, keeps them by link and draws the chosen one onto a fixed set of
 * tiles. A fetch fills its page first and then adds pictures one by one, calling refresh after
 * each step. What is drawn depends on shownLink and hiddenPackage alone, so a fetch for another
 * page can finish in the background without disturbing the one on screen.
 */
#include "platform/clients/screens/PagePanel.h"

#include "platform/net/Web.h"
#include "platform/render/Texture.h"
#include "platform/resources/Element.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<PagePanel> registration{"PagePanel"};

constexpr std::size_t mostGames = 10;

/// The page's "game" elements; none if it is not a page.
std::vector<Element> gamesOn(const web::Response& reply) {
    if (!reply.ok()) return {};
    try {
        auto games = Element::fromXml(reply.body, "page").children;
        // Other elements are removed before the cut, so they do not use up any of the ten places.
        std::erase_if(games, [](const Element& element) { return element.name != "game"; });
        if (games.size() > mostGames) games.resize(mostGames);
        return games;
    } catch (const Fault& fault) {
        log::error("{}", fault.what());
        return {};
    }
}

}  // namespace

void PagePanel::describe(Schema<PagePanel>& schema) {
    schema.field("window", &PagePanel::window)
        .field("tiles", &PagePanel::tiles)
        .field("exitButtons", &PagePanel::exitButtons)
        .field("pageButtons", &PagePanel::pageButtons)
        .field("heading", &PagePanel::heading)
        .field("status", &PagePanel::status);
}

void PagePanel::preload(const std::string& link) {
    const Page& page = pages[link];
    // A page that failed or came back without games is tried again at the next call. While
    // pictures load, loading is already false, but the games are there and prevent a second fetch
    // from adding to the list that the first is walking through.
    if (!link.empty() && !page.loading && page.games.empty()) run(fetch(link));
}

void PagePanel::show(const std::string& link, std::string ownPackage, bool asExitPage) {
    // Set before preload, because the refresh calls read both values.
    shownLink = link;
    hiddenPackage = std::move(ownPackage);
    preload(link);
    heading->text = asExitPage ? "Before you go" : "More games";
    exitButtons->setActive(asExitPage);
    pageButtons->setActive(!asExitPage);
    refresh();
    window->setActive(true);
}

void PagePanel::hide() { window->setActive(false); }

std::string PagePanel::packageOn(int tile) const {
    // Uses the same filtered list as refresh, so a tile's number means the game drawn on it. A
    // number outside the list gives an empty id.
    const auto games = shownGames();
    return tile >= 0 && tile < std::ssize(games) ? games[tile].package : "";
}

// The link is taken by value, since the routine goes on after the caller's string may have gone.
Routine PagePanel::fetch(std::string link) {
    // This reference stays valid across the waits: adding other links to a std::map does not move
    // its entries.
    Page& page = pages[link];
    page.loading = true;
    const web::Response reply = co_await web::get(link);
    for (const Element& game : gamesOn(reply)) {
        const auto text = [&](std::string_view key) { return game.get(key, std::string{}); };
        page.games.push_back({text("package"), text("title"), text("text"), text("picture")});
    }
    page.loading = false;
    refresh();

    for (Game& game : page.games) {
        const web::Response picture = co_await web::get(game.pictureLink);
        // A picture that cannot be fetched leaves the pointer null, and the game keeps its tile
        // and texts.
        if (picture.ok()) game.picture = Texture::decode(picture.body);
        refresh();
    }
}

std::vector<PagePanel::Game> PagePanel::shownGames() const {
    const auto page = pages.find(shownLink);
    auto games = page == pages.end() ? std::vector<Game>{} : page->second.games;
    // The game's own entry is filtered here and not when fetching, so the stored page does not
    // depend on who asked for it.
    std::erase_if(games, [&](const Game& game) { return game.package == hiddenPackage; });
    return games;
}

void PagePanel::refresh() {
    const auto games = shownGames();
    for (int i = 0; i < tiles->childCount(); ++i) {
        Object& tile = tiles->child(i);
        tile.setActive(i < std::ssize(games));
        // Tiles past the end of the list are hidden and skipped, as games[i] would be out of
        // range.
        if (!tile.isActive()) continue;
        tile.find("Art")->get<Picture>()->texture = games[i].picture;
        tile.find("Name")->get<Text>()->text = games[i].title;
        tile.find("Detail")->get<Text>()->text = games[i].text;
    }
    status->object().setActive(games.empty());
    status->text = pages[shownLink].loading ? "Loading..." : "This page is not available right now.";
}

}  // namespace ridgerun

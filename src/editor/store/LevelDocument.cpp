/*
 * Turns a level into its XML text and back, and judges whether its pieces stand too close
 * together. Reading stops at the first fault, which the public readers turn into a log line and an
 * empty result. Asking for a level's standing joins both directions: it writes the level and reads
 * the text again, so the answer is about what a reader would get.
 */
#include "editor/store/LevelDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "editor/pieces/Catalogue.h"
#include "platform/base/Strings.h"
#include "platform/resources/Element.h"

namespace ridgerun {
namespace {

constexpr float fullTurn = 360;

/// Seven digits at most, and never a minus sign on zero.
std::string written(float number) { return fmt::format("{:.7G}", number + 0.0f); }

std::string writtenAngle(float degrees) {
    // The comparison is made on the text because the rounding happens there: 359.99997 becomes 360
    // at seven digits, and is then written as 0.
    const std::string text = written(wrapAngle(degrees));
    return text == written(fullTurn) ? "0" : text;
}

/// Some devices have written a decimal comma.
float numberIn(const Element& piece, std::string_view attribute, float limit) {
    std::string text = piece.get(attribute);
    std::replace(text.begin(), text.end(), ',', '.');
    const auto number = strings::toFloat(text);
    // The limit itself is allowed, so 10000 passes for a position. The line after this relies on
    // `fail` not returning, as it takes the number without another test.
    if (!number || std::abs(*number) > limit) piece.fail("{} is no number up to {}", attribute, limit);
    return *number;
}

LevelDocument::Piece pieceFrom(const Element& element) {
    if (element.name != "el" || !element.children.empty()) element.fail("this is no piece");
    std::string name = element.get("name");
    if (!catalogue::has(name)) element.fail("a piece has an unknown name");
    return {std::move(name), numberIn(element, "xx", LevelDocument::reach),
            numberIn(element, "yy", LevelDocument::reach), numberIn(element, "rotz", fullTurn)};
}

LevelDocument levelFrom(const Element& root) {
    if (root.name != "levels") root.fail("this is no level");
    // This counts elements, before any is read; their weights are added up later, in isCrowded.
    if (root.children.size() > LevelDocument::maxPieces) root.fail("there are too many pieces");

    const std::string skyno = root.get("skyno");
    const auto halves = strings::split(skyno, '_');
    const auto theme = strings::toInt(halves.front());
    // "2_1" gives theme 2 and length 1. With one part or three, as in "2" or "2_1_4", the length
    // stays 0 and the test below refuses it.
    const int length = halves.size() == 2 ? strings::toInt(halves.back()).value_or(0) : 0;
    if (!theme || length < 1 || length > LevelDocument::maxLength) root.fail("skyno is no theme and length");

    LevelDocument level{.theme = *theme, .length = length};
    for (const Element& element : root.children) level.pieces.push_back(pieceFrom(element));
    return level;
}

/// Anything that no device could hold safely is a fault.
LevelDocument wholeLevelIn(std::string_view xml) {
    // Tested before parsing, so that an oversized text costs no more than this comparison.
    if (xml.size() > LevelDocument::maxBytes) throw Fault{"it is too large"};
    return levelFrom(Element::fromXml(xml, "level"));
}

}  // namespace

std::optional<LevelDocument> LevelDocument::read(std::string_view xml, bool* crowded) {
    if (crowded) *crowded = false;
    auto level = readOwn(xml);
    // A level that could not be read leaves here with `crowded` still false, which is how the
    // caller tells damage from crowding.
    if (!level || !level->isCrowded()) return level;
    if (crowded) *crowded = true;
    log::error("Level refused: too many pieces, or pieces too close together");
    return {};
}

std::optional<LevelDocument> LevelDocument::readOwn(std::string_view xml) {
    try {
        return wholeLevelIn(xml);
    } catch (const Fault& fault) {
        log::error("Level refused: {}", fault.what());
    }
    return {};
}

LevelDocument::Standing LevelDocument::standing() const {
    // Through the text, as the reader will see it: a number rounded there may bring two pieces closer.
    try {
        return wholeLevelIn(write()).isCrowded() ? Standing::overBound : Standing::withinBound;
    } catch (const Fault&) {
        // The level can be written but not read back, for example with a piece at x = 10001.
        return Standing::refused;
    }
}

std::size_t LevelDocument::roomTaken() const {
    std::size_t room = 0;
    for (const Piece& piece : pieces) room += static_cast<std::size_t>(catalogue::weightOf(piece.name));
    return room;
}

bool LevelDocument::isCrowded() const {
    struct Place {
        float x;
        float y;
        int weight;
    };
    if (roomTaken() > maxPieces) return true;
    std::vector<Place> places;
    for (const Piece& piece : pieces) places.push_back({piece.x, piece.y, catalogue::weightOf(piece.name)});
    // With the places in order of x, the inner loop can stop at the first one out of reach, and
    // the difference in x needs no absolute value.
    std::ranges::sort(places, {}, &Place::x);

    for (const Crowd& crowd : crowds) {
        std::vector<int> around(places.size(), 0);
        for (std::size_t i = 0; i < places.size(); ++i) {
            for (std::size_t j = i + 1; j < places.size() && places[j].x - places[i].x <= crowd.reach; ++j) {
                if (std::abs(places[j].y - places[i].y) > crowd.reach) continue;
                // Each pair is met once, so both sides are charged here. A piece's own weight is
                // not counted: five pieces of weight 1 on one spot have 4 around each and pass the
                // first bound, while a sixth makes it 5 and the level is crowded.
                around[i] += places[j].weight;
                around[j] += places[i].weight;
                if (around[i] > crowd.others || around[j] > crowd.others) return true;
            }
        }
    }
    return false;
}

std::string LevelDocument::write() const {
    std::string xml = fmt::format("<levels skyno='{}_{}'>", theme, length);
    for (const Piece& piece : pieces) {
        xml += fmt::format("<el name='{}' xx='{}' yy='{}' rotz='{}' />", piece.name, written(piece.x),
                           written(piece.y), writtenAngle(piece.angle));
    }
    return xml + "</levels>";
}

}  // namespace ridgerun

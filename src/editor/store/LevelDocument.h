#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ridgerun {

/// A user level as it is stored and published:
///
///     <levels skyno='2_1'><el name='Long1' xx='12.5' yy='-3' rotz='0' /></levels>
struct LevelDocument {
    struct Piece {
        std::string name;
        float x = 0;
        float y = 0;
        float angle = 0;

        bool operator==(const Piece&) const = default;
    };

    /// The room that a level has for pieces; each piece takes its weight of it (`catalogue::weightOf`).
    static constexpr std::size_t maxPieces = 2000;
    static constexpr std::size_t maxBytes = 256 * 1024;
    /// No piece is further than this from the origin on either axis.
    static constexpr float reach = 10000;
    static constexpr int maxLength = 3;

    /// Pieces that overlap cost the physics far more than their number: a few dozen at one spot already slow
    /// a ride down, and a few thousand exhaust the memory. So the pieces whose origins lie within `reach` of
    /// a piece's own on both axes may weigh no more than `others` (`catalogue::weightOf`).
    struct Crowd {
        float reach;
        int others;
    };
    static constexpr Crowd crowds[]{{.reach = 2.5f, .others = 4}, {.reach = 20, .others = 24}};

    /// The text may come from anywhere. One that is wrong in any way gives nothing, and a log line says why;
    /// `crowded`, if given, tells whether the only fault is that `isCrowded`.
    static std::optional<LevelDocument> read(std::string_view xml, bool* crowded = nullptr);
    /// As `read`, but takes a level that `isCrowded` too: one of the player's own, made before the bound was
    /// what it is now, which they may thin out in the editor. Its size and each of its pieces are checked all
    /// the same, so the editor can hold whatever this gives.
    static std::optional<LevelDocument> readOwn(std::string_view xml);
    std::string write() const;

    /// How the reader takes what `write` gives, from best to worst.
    enum class Standing { withinBound, overBound, refused };
    /// Only a level within the bound may be ridden or published; one over it opens only for its maker to
    /// edit.
    Standing standing() const;
    /// Of `maxPieces`: the weights of its pieces.
    std::size_t roomTaken() const;
    /// Whether its pieces take more than `maxPieces`, or any piece has more around it than `crowds` allows:
    /// either would cost a ride too much.
    bool isCrowded() const;

    bool operator==(const LevelDocument&) const = default;

    int theme = 0;   ///< Any number: one that names no theme is shown as the first.
    int length = 1;  ///< Which of the end markers the finish stands on, from 1.
    std::vector<Piece> pieces{};
};

}  // namespace ridgerun

#pragma once

#include <string>
#include <vector>

#include "gameplay/track/TrackLine.h"
#include "platform/resources/Element.h"

namespace ridgerun {

/// What holds a stretch of track up.
enum class Supports {
    under,
    behind,  ///< Brackets on posts behind the track, which leave room for another line below.
    none,
};
constexpr std::string_view namesOf(Supports) { return "under behind none"; }

/// A `<Track>` element, worked out: where the riding surface runs, and where things stand along it.
/// docs/levels.md describes the words.
struct TrackPlan {
    struct Look {
        std::string style = "planks";
        Supports supports = Supports::under;

        bool operator==(const Look&) const = default;
    };

    /// Unbroken track of one look.
    struct Stretch {
        TrackLine line;
        Look look;
    };

    /// Where a word of the track ended, for tools that report on it.
    struct Milestone {
        std::string word;
        int line = 0;
        TrackPoint end;
    };

    /// From the children of `track`. Throws a `ContentFault` for a word that makes no sense.
    static TrackPlan read(const Element& track, TrackPoint start, Look look);

    std::vector<Stretch> stretches;
    std::vector<Element> objects;  ///< Each with its `pos` and `rot` in the track's space.
    std::vector<Milestone> milestones;
};

}  // namespace ridgerun

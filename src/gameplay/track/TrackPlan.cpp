/*
 * Reads the words inside a track element and lays them in order, giving stretches to ride on,
 * objects with their positions and a milestone for each word. A guide line follows the whole
 * route, gaps included, while the stretches hold only what is really laid. Words draw on both at
 * once, so the two stay together. Objects wait until all words of their line are laid and are then
 * placed by distance along the guide. A branch is laid by a layer of its own that writes into the
 * same plan.
 */
#include "gameplay/track/TrackPlan.h"

#include <algorithm>
#include <cmath>

#include "platform/resources/Content.h"
#include "platform/resources/Markup.h"

namespace ridgerun {
namespace {

// Searched in this order, so a name found in two folders comes from the earlier one.
constexpr std::string_view templateFolders[] = {"parts", "pickups", "traps", "zones", "props", "older"};
// These place a thing along the track. They are not passed to a template as parameters, and they
// are removed from an object once its position is known.
constexpr std::string_view placingAttributes[] = {"at", "up", "z", "upright"};
constexpr float defaultRadius = 10;
constexpr float steepestCurve = 80;
/// Keeps the end of a step's wall out of the plane of the deck that it meets.
constexpr float wallInset = 0.02f;

bool isPlacing(const Attribute& attribute) {
    return std::find(std::begin(placingAttributes), std::end(placingAttributes), attribute.name) !=
           std::end(placingAttributes);
}

float positive(const Element& word, std::string_view key, std::optional<float> fallback = {}) {
    // A fallback is checked like a written value.
    const float value = fallback ? word.get(key, *fallback) : word.get<float>(key);
    if (value <= 0) word.fail("{} must be more than 0", key);
    return value;
}

std::string templateFile(const Element& word) {
    for (const auto folder : templateFolders) {
        std::string file = fmt::format("templates/track/{}/{}.xml", folder, word.name);
        if (content::exists(file)) return file;
    }
    word.fail("a track has no word or template \"{}\"", word.name);
}

/// A small track inside a template looks like the one that it stands on, unless it says otherwise.
void lendStyle(Element& element, const std::string& style) {
    if (element.name == "Track" && !element.has("style")) element.set({"style", style, element.place});
    for (Element& child : element.children) lendStyle(child, style);
}

/// Lays one line of a track, word by word.
class Layer {
public:
    Layer(TrackPlan& into, TrackPoint start, TrackPlan::Look firstLook)
        : plan(into), guide(start.position, start.heading), look(std::move(firstLook)) {}

    void layAll(const Element& words) {
        for (const Element& word : words.children) {
            lay(word);
            // Pieces of a template get no milestone of their own, only the word that used it. A
            // branch records its words first and then itself, with the end of the line that it
            // left.
            plan.milestones.push_back({word.name, word.place.line, guide.end()});
        }
        // Only now, because a thing may stand on track that comes after it in the file.
        for (Waiting& thing : waiting) place(thing);
    }

private:
    struct Waiting {
        Element object;
        float distance;
    };

    struct Word {
        std::string_view name;
        std::string_view attributes;
        void (Layer::*lay)(const Element&);
    };

    void lay(const Element& word) {
        static constexpr Word vocabulary[] = {
            {"straight", "length", &Layer::straight},
            {"arc", "to radius", &Layer::arc},
            {"slope", "angle rise height radius", &Layer::slope},
            {"hill", "length rise height angle", &Layer::hill},
            {"kicker", "length angle", &Layer::kicker},
            {"bumps", "count length rise", &Layer::bumps},
            {"step", "rise height", &Layer::step},
            {"gap", "length rise height angle", &Layer::gap},
        };
        for (const Word& known : vocabulary) {
            if (known.name != word.name) continue;
            word.allowOnly(fmt::format("{} style supports", known.attributes));
            takeLook(word);
            return (this->*known.lay)(word);
        }
        if (word.name == "branch") return branch(word);
        if (word.name == "object") return stand(word);
        useTemplate(word);
    }

    // A look given on one word stays in force for the words after it, until another changes it or
    // the template or branch around it ends.
    void takeLook(const Element& word) {
        look.style = word.get("style", look.style);
        look.supports = word.get("supports", look.supports);
    }

    void straight(const Element& word) {
        extend([&](TrackLine& line) { line.straight(positive(word, "length")); });
    }

    void arc(const Element& word) {
        extend([&](TrackLine& line) {
            line.arc(word.get<float>("to"), positive(word, "radius", defaultRadius));
        });
    }

    /// Bends into the slope and out of it again, so that it ends level.
    void slope(const Element& word) {
        const float rise = riseOf(word);
        const float angle = std::copysign(positive(word, "angle"), rise);
        const float radius = positive(word, "radius", defaultRadius);
        // Worked out before drawing, because extend moves the guide first and then draws the same
        // again on the stretch.
        const float top = guide.end().position.y + rise;
        const float riseOfLastBend = std::copysign(radius * (1 - std::cos(glm::radians(angle))), rise);
        extend([&](TrackLine& line) {
            line.arc(angle, radius);
            // The straight makes up what the two bends leave. From level, a rise of 5 at 30
            // degrees with radius 10 gives 1.34 to each bend, and the other 2.32 takes a straight
            // of 4.64. Downhill both parts of the division are negative, so the length still comes
            // out positive.
            const float length = (top - riseOfLastBend - line.end().position.y) / line.end().forward().y;
            if (length < 0)
                word.fail("the bends alone rise further than that: lessen the radius or the angle");
            line.straight(length);
            line.arc(0, radius);
        });
    }

    void hill(const Element& word) {
        curve(word, {positive(word, "length"), riseOf(word)}, word.get("angle", 0.0f));
    }

    void kicker(const Element& word) {
        const float angle = word.get<float>("angle");
        // An arc runs forward by its radius times the difference of the sines of its headings. A
        // kicker of length 5 from level to 30 degrees thus has radius 5 / 0.5 = 10.
        const float lengthPerRadius = std::sin(glm::radians(angle)) - guide.end().forward().y;
        if (lengthPerRadius <= 0) word.fail("a kicker must end steeper than the track before it");
        extend([&](TrackLine& line) { line.arc(angle, positive(word, "length") / lengthPerRadius); });
    }

    void bumps(const Element& word) {
        // The length is that of one bump, half up and half down: 3 bumps of length 6 cover 18.
        // Each flank ends level, so they join smoothly.
        const Vec2 flank{positive(word, "length") / 2, word.get<float>("rise")};
        for (int left = word.get("count", 1); left > 0; --left) {
            curve(word, flank, 0);
            curve(word, {flank.x, -flank.y}, 0);
        }
    }

    void step(const Element& word) {
        const float rise = riseOf(word);
        const Vec2 foot = guide.end().position;
        // The wall is a stretch of its own beside the guide. For a rise of 3 it runs from 0.02
        // below the foot to 0.02 below the upper deck.
        TrackLine wall{foot - Vec2{0, wallInset}, std::copysign(90.0f, rise)};
        wall.straight(std::abs(rise));
        plan.stretches.push_back({wall, look});
        leap({0, rise}, 0);
    }

    void gap(const Element& word) { leap({positive(word, "length"), riseOf(word)}, word.get("angle", 0.0f)); }

    void branch(const Element& word) {
        word.allowOnly("at up angle style supports");
        const Vec2 offset{word.get("at", 0.0f), word.get("up", 0.0f)};
        // The side line takes over the style but starts with supports behind, unless the branch
        // says otherwise. Its distances count from its own start.
        Layer side{
            plan, {guide.end().position + offset, word.get("angle", 0.0f)}, {look.style, Supports::behind}};
        side.takeLook(word);
        side.layAll(word);
        // This line's guide has not moved, so the next word goes on from where the branch left, in
        // a new stretch.
        open.reset();
    }

    /// A template is either one object, or `<pieces>` that are laid as if they were written here.
    void useTemplate(const Element& word) {
        const std::string file = templateFile(word);
        const auto root =
            word.place.blame(word.name, [&] { return markup::load(file, parametersOf(word, file)); });
        if (root->name == "object") return stand(*root, &word);

        const TrackPlan::Look before = look;
        for (const Element& piece : root->children) {
            if (piece.name == "object") {
                // The offsets on the word shift each object of the template but not the track
                // pieces, which are laid at the guide's end.
                stand(piece, &word);
            } else {
                lay(piece);
            }
        }
        // A style set by one of the pieces must not carry over to the track after the template.
        look = before;
    }

    /// A template that declares `x` or `y` is told where the track has got to.
    markup::Parameters parametersOf(const Element& word, const std::string& file) const {
        markup::Parameters parameters;
        const Vec2 here = guide.end().position;
        // With the guide at x = 12, a word with an `at` of 3 passes 15. An `x` written on the word
        // itself replaces this, because the attributes are copied afterwards.
        if (markup::accepts(file, "x")) parameters["x"] = toText(here.x + word.get("at", 0.0f));
        if (markup::accepts(file, "y")) parameters["y"] = toText(here.y);
        for (const Attribute& attribute : word.attributes) {
            if (!isPlacing(attribute)) parameters[attribute.name] = attribute.value;
        }
        return parameters;
    }

    /// The offsets on `user`, the word that asked for a template, add to the object's own.
    void stand(Element object, const Element* user = nullptr) {
        if (user) {
            for (const char* key : {"at", "up", "z"}) {
                object.set({key, toText(object.get(key, 0.0f) + user->get(key, 0.0f)), user->place});
            }
            // Unlike the offsets, this replaces the object's own setting.
            if (user->has("upright")) object.set(*user->attribute("upright"));
        }
        lendStyle(object, look.style);
        // Counts from where the guide ends now, so a negative `at` reaches back over track already
        // laid and a large one reaches on to words still to come.
        const float distance = guide.length() + object.get("at", 0.0f);
        waiting.push_back({std::move(object), distance});
    }

    void place(Waiting& thing) {
        Element& object = thing.object;
        TrackPoint spot = guide.at(thing.distance);
        // Levelled before the offsets are applied, so `up` then means straight up. On a wall at 90
        // degrees, an `up` of 2 would otherwise move the thing 2 to the left.
        if (object.get("upright", false)) spot.heading = 0;
        const Vec3 position = spot.beside(object.get("z", 0.0f), object.get("up", 0.0f));
        std::erase_if(object.attributes, isPlacing);
        // A position of the object's own is added in the track's space, not along the surface.
        object.set({"pos", toText(position + object.get("pos", Vec3{})), object.place});
        if (!object.has("rot")) object.set({"rot", toText(spot.heading), object.place});
        plan.objects.push_back(std::move(object));
    }

    float riseOf(const Element& word) const {
        // A height is measured in the track's space and wins over a rise: height 5 with the guide
        // at 2 is a rise of 3.
        return word.has("height") ? word.get<float>("height") - guide.end().position.y
                                  : word.get("rise", 0.0f);
    }

    void curve(const Element& word, Vec2 step, float heading) {
        // The cubic works with the tangent of both headings, which grows without limit towards 90
        // degrees.
        if (std::max(std::abs(heading), std::abs(guide.end().heading)) > steepestCurve) {
            word.fail("it must start and end within {} degrees of level", steepestCurve);
        }
        extend([&](TrackLine& line) { line.curve(step, heading); });
    }

    /// Lets `draw` add the same to the guide and to the stretch that is being laid.
    template <class Draw>
    void extend(Draw draw) {
        // A change of look starts a new stretch at the guide's end. The stretch is kept by index,
        // since adding to the vector may move its elements.
        if (!open || plan.stretches[*open].look != look) {
            open = plan.stretches.size();
            plan.stretches.push_back({TrackLine{guide.end().position, guide.end().heading}, look});
        }
        // Runs twice, so `draw` must use the line that it is given and not read the guide, which
        // has moved by the second call.
        draw(guide);
        draw(plan.stretches[*open].line);
    }

    /// Moves on without laying track. The guide is level in the air, so that things stand upright there.
    void leap(Vec2 step, float heading) {
        constexpr float brink = 0.01f;
        const Vec2 from = guide.end().position;
        // The heading changes only within 0.01 of either edge. A level gap of 5 gets points at
        // 0.01, 4.99 and 5, so a thing halfway over stands level whatever the slopes at the ends.
        // The points also make the gap count towards distances.
        guide.lineTo(from + directionOf(step) * brink, 0);
        guide.lineTo(from + step - directionOf(step) * brink, 0);
        guide.lineTo(from + step, heading);
        open.reset();
    }

    TrackPlan& plan;
    TrackLine guide;  ///< The whole line, gaps included.
    TrackPlan::Look look;
    std::optional<std::size_t> open;  ///< The stretch that ends where the guide does.
    std::vector<Waiting> waiting;
};

}  // namespace

TrackPlan TrackPlan::read(const Element& track, TrackPoint start, Look look) {
    TrackPlan plan;
    // The layer holds a reference to the plan and is gone before the plan is returned.
    Layer{plan, start, std::move(look)}.layAll(track);
    return plan;
}

}  // namespace ridgerun

#include "platform/sprites/Paint.h"

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/sprites/Font.h"
#include "platform/sprites/SpriteBatch.h"
#include "platform/sprites/Typeset.h"

namespace ridgerun::paint {
namespace {

using Corner = SpriteBatch::Corner;
using Loop = std::vector<Corner>;
/// Gives a point its colour and its place in the picture.
using Brush = std::function<Corner(Vec2)>;

constexpr float quarterTurn = std::numbers::pi_v<float> / 2;
constexpr int mostSteps = 24;  ///< In a round corner.

Brush solid(Color color) {
    return [color](Vec2 point) { return Corner{point, color}; };
}

bool isRound(Fill fill) { return fill == Fill::clockwise || fill == Fill::anticlockwise; }

/// What a straight fill leaves of a rectangle.
Rect filledPart(Rect rect, Portion portion) {
    if (isRound(portion.fill)) return rect;
    const bool sideways = portion.fill == Fill::rightwards || portion.fill == Fill::leftwards;
    float& start = sideways ? rect.x : rect.y;
    float& length = sideways ? rect.width : rect.height;
    const float missing = length * (1 - clamp01(portion.amount));
    if (portion.fill == Fill::leftwards || portion.fill == Fill::downwards) start += missing;
    length -= missing;
    return rect;
}

/// The part of a convex polygon that lies to the side of `point` which `normal` points to.
Loop cut(std::span<const Corner> polygon, Vec2 point, Vec2 normal) {
    Loop kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        const float sideA = glm::dot(a.position - point, normal);
        const float sideB = glm::dot(b.position - point, normal);
        if (sideA >= 0) kept.push_back(a);
        if ((sideA >= 0) == (sideB >= 0)) continue;
        const float share = sideA / (sideA - sideB);
        kept.push_back(
            {blend(a.position, b.position, share), blend(a.color, b.color, share), blend(a.uv, b.uv, share)});
    }
    return kept;
}

/// A slanted rectangle with round corners, painted from the inside out as loops that run beside its edge.
/// An edge is smooth because its last loop, one pixel further out, is clear.
class Shape {
public:
    Shape(SpriteBatch& target, const Cutout& cutout, const Texture* picture = nullptr)
        : halfPixel(0.5f / target.pen.toScreen.scale()),
          batch(target),
          texture(picture),
          rect(filledPart(cutout.window, cutout.portion)),
          portion(cutout.portion),
          radius(std::min(cutout.radius, halfThickness())),
          slant(cutout.slant) {}

    /// `reach` is how far beyond its edge anything is painted.
    bool canBeSeen(float reach) const {
        const Vec2 margin = Vec2{std::abs(slant) * rect.height / 2, 0} + reach;
        return halfThickness() > 0 && portion.amount > 0 && batch.shows(grown(rect, margin));
    }

    /// Begins `inset` inside the edge, and covers everything within unless it is `hollow`.
    void start(float inset, const Brush& brush, bool hollow = false) {
        last = loop(inset, brush);
        if (hollow) return;
        if (isRound(portion.fill) && portion.amount < 1) return emit(last);

        // A fan from one corner would be long slivers, which a software rasteriser pays for all along
        // their length: the middle is one polygon through the ends of the round corners, and each corner
        // the piece between its arc and that polygon.
        const std::size_t perCorner = last.size() / 4;
        if (perCorner == 1 || last[0].position == last[perCorner - 1].position) return emit(last);
        Loop middle;
        for (std::size_t corner = 0; corner < last.size(); corner += perCorner) {
            middle.push_back(last[corner]);
            middle.push_back(last[corner + perCorner - 1]);
            emit(std::span{last}.subspan(corner, perCorner));
        }
        emit(middle);
    }

    /// Blends outwards from the last loop to a new one.
    void spread(float inset, const Brush& brush) {
        const Loop next = loop(inset, brush);
        for (std::size_t i = 0; i < next.size(); ++i) {
            const std::size_t j = (i + 1) % next.size();
            emit(std::array{last[i], next[i], next[j], last[j]});
        }
        last = next;
    }

    void fadeOut(const Brush& brush) {
        spread(-halfPixel, [&](Vec2 point) {
            Corner corner = brush(point);
            corner.color.a = 0;
            return corner;
        });
    }

    const float halfPixel;
    float softness = 0;  ///< Rounds the loops further, as a blur does.

private:
    float halfThickness() const { return std::min(rect.width, rect.height) / 2; }

    Loop loop(float inset, const Brush& brush) const {
        inset = std::min(inset, halfThickness());
        const float edgeRadius = std::min(radius + softness, halfThickness());
        const float loopRadius = edgeRadius > 0 ? std::max(edgeRadius - inset, 0.0f) : 0;
        const Vec2 reach = rect.size() / 2.0f - inset - loopRadius;
        const float tolerance = halfPixel + softness / 2;
        const int steps =
            std::min(static_cast<int>(std::ceil(std::sqrt(edgeRadius / tolerance / 2))), mostSteps);

        Loop corners;
        constexpr Vec2 quadrants[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            for (int step = 0; step <= steps; ++step) {
                const float angle = quarterTurn * (float(quadrant) + float(step) / float(std::max(steps, 1)));
                const Vec2 offset =
                    quadrants[quadrant] * reach + loopRadius * Vec2{std::cos(angle), std::sin(angle)};
                corners.push_back(brush(rect.centre() + offset + Vec2{offset.y * slant, 0}));
            }
        }
        return corners;
    }

    void emit(std::span<const Corner> polygon) {
        if (!isRound(portion.fill) || portion.amount >= 1) return batch.polygon(polygon, texture);

        // The filled sector is the first half as far as the hand, or all of it and the second as far as that.
        const float side = portion.fill == Fill::clockwise ? 1 : -1;
        const float angle = 4 * quarterTurn * portion.amount;
        const Vec2 behindHand{-side * std::cos(angle), std::sin(angle)};
        Loop sector = cut(polygon, rect.centre(), {side, 0});
        if (portion.amount > 0.5f) {
            batch.polygon(sector, texture);
            sector = cut(polygon, rect.centre(), {-side, 0});
        }
        batch.polygon(cut(sector, rect.centre(), behindHand), texture);
    }

    SpriteBatch& batch;
    const Texture* texture;
    Rect rect;
    Portion portion;
    float radius;
    float slant;
    Loop last;
};

void shadow(SpriteBatch& batch, Cutout cutout, const PanelLook& look, bool panelHidesMiddle) {
    cutout.window.x += look.shadowOffset.x;
    cutout.window.y += look.shadowOffset.y;
    Shape shape{batch, cutout};
    shape.softness = look.shadow / 2;
    const float blur = std::max(look.shadow, shape.halfPixel);

    // Loops from the inside out: how far in they lie, in blurs, and how dark they are.
    constexpr std::pair<float, float> falloff[] = {{1, 1}, {0.5f, 0.86f}, {0, 0.5f}, {-0.5f, 0.14f}, {-1, 0}};
    // A loop that lies further in than the shadow is moved, measured across the slant, is under the
    // panel, and so is all that is within it.
    const float moved =
        glm::length(Vec2{look.shadowOffset.x - look.shadowOffset.y * look.slant, look.shadowOffset.y});
    const bool edgeHides = panelHidesMiddle && (look.border <= 0 || look.borderColor.a >= 1);
    const auto hidden = [&](float inset) { return edgeHides && inset * blur - shape.halfPixel >= moved; };
    std::size_t first = 0;
    while (first + 1 < std::size(falloff) && hidden(falloff[first + 1].first)) ++first;

    const auto shade = [&](float strength) {
        return solid(look.shadowColor.withAlpha(look.shadowColor.a * strength));
    };
    const bool hollow = first > 0 || (panelHidesMiddle && glm::length(look.shadowOffset) <= blur);
    shape.start(falloff[first].first * blur, shade(falloff[first].second), hollow);
    for (std::size_t loop = first + 1; loop < std::size(falloff); ++loop) {
        shape.spread(falloff[loop].first * blur, shade(falloff[loop].second));
    }
}

}  // namespace

void panel(SpriteBatch& batch, Rect rect, const PanelLook& look, Color color, Portion portion) {
    const Cutout cutout{.whole = rect, .radius = look.radius, .slant = look.slant, .portion = portion};
    Shape shape{batch, cutout};
    if (!shape.canBeSeen(look.shadow + glm::length(look.shadowOffset))) return;

    const Color far = look.gradient.value_or(color);
    const Brush inside = [&](Vec2 point) {
        const Vec2 share = (point - rect.corner()) / rect.size();
        return Corner{point, blend(color, far, look.across ? share.x : 1 - share.y)};
    };
    if (look.shadow > 0 || look.shadowOffset != Vec2{0}) {
        shadow(batch, cutout, look, std::min(color.a, far.a) * batch.pen.tint.a >= 1);
    }

    const float half = shape.halfPixel;
    shape.start(look.border + half, inside, color.a <= 0 && far.a <= 0);
    if (look.border <= 0) return shape.fadeOut(inside);

    const Brush border = solid(look.borderColor);
    shape.spread(std::max(look.border - half, half), border);
    shape.spread(half, border);
    shape.fadeOut(border);
}

void picture(SpriteBatch& batch, const Texture& texture, const Cutout& cutout, Color color) {
    Shape shape{batch, cutout, &texture};
    if (!shape.canBeSeen(0)) return;

    const Brush brush = [&](Vec2 point) {
        const Vec2 share = (point - cutout.whole.corner()) / cutout.whole.size();
        return Corner{point, color, {share.x, 1 - share.y}};
    };
    // Plain pictures keep a hard edge, so that two of them meet without a seam.
    const bool shaped = cutout.radius > 0 || cutout.slant != 0;
    shape.start(shaped ? shape.halfPixel : 0, brush);
    if (shaped) shape.fadeOut(brush);
}

void text(SpriteBatch& batch, Rect rect, std::string_view text, const TextLook& look, Color color) {
    const Typeset set{text, look, rect};
    const float shrunk = set.size / look.size;
    const auto layer = [&](Vec2 offset, Color ink, float outline) {
        for (const auto& [character, pen] : set.letters) {
            batch.glyph(*set.font, character, pen + offset * shrunk, set.size, ink, outline * shrunk);
        }
    };
    const Color fade = colors::white.withAlpha(color.a);
    if (look.shadow != Vec2{0}) layer(look.shadow, look.shadowColor * fade, look.outline);
    if (look.outline > 0) layer({}, look.outlineColor * fade, look.outline);
    layer({}, color, 0);
}

void icon(SpriteBatch& batch, Vec2 centre, float size, char32_t character, Color color, float weight) {
    if (size <= 0) return;
    if (weight > 0) batch.glyph(Font::icons(), character, centre - size / 2, size, color, weight * size);
    batch.glyph(Font::icons(), character, centre - size / 2, size, color);
}

Rect fitted(Vec2 pictureSize, Rect room, bool covering) {
    const Vec2 ratio = room.size() / pictureSize;
    const Vec2 size = pictureSize * (covering ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    return grown(room, (size - room.size()) / 2.0f);
}

}  // namespace ridgerun::paint

/*
 * Turns the calls that behaviours make in `onGui` into two lists: strokes to paint later and
 * controls that take presses. `runPass` first aims a new press at the controls of the pass before,
 * then empties both lists and lets the behaviours fill them again; `draw` replays the strokes in
 * the order of the calls. What is pressed and what has the focus is kept as an id rather than a
 * pointer, because the controls themselves are made anew in each pass.
 */
#include "platform/gui/Gui.h"

#include <algorithm>

#include "platform/gui/Pass.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/render/Texture.h"
#include "platform/scene/Stage.h"
#include "platform/sprites/LookFields.h"
#include "platform/sprites/Paint.h"
#include "platform/sprites/Typeset.h"
#include "platform/sprites/Utf8.h"
#include "platform/time/Frame.h"
#include "platform/ui/Stack.h"

namespace ridgerun {

void GuiStyle::describe(Schema<GuiStyle>& schema) {
    describeTextLook(schema);
    schema.field("color", &GuiStyle::color)
        .field("bold", &GuiStyle::bold)
        .field("padding", &GuiStyle::padding)
        .field("background", &GuiStyle::background)
        .field("plateColor", &GuiStyle::plateColor)
        .property(
            "radius", [](GuiStyle& style) { return style.plate.radius; },
            [](GuiStyle& style, float radius) { style.plate.radius = radius; });
}

namespace gui {
namespace {

constexpr Color pressedTint{0.75f, 0.75f, 0.75f, 1};
constexpr Color darkPlate{0.06f, 0.08f, 0.11f, 0.78f};
constexpr Color brightPlate{0.95f, 0.96f, 0.98f, 1};
constexpr int caretBlinkFrames = 30;

struct Stroke {
    SpriteBatch::Pen pen;
    std::function<void(SpriteBatch&)> paint;
};

struct State {
    std::vector<Stroke> strokes;
    std::vector<Control> controls;
    Control::Id next;     ///< For the behaviour whose turn it is.
    Control::Id pressed;  ///< What the pointer went down on, until the frame after it came up.
    Control::Id focused;  ///< What the pointer last went down on.
    // Changed by `setMatrix` and `setColor`. Strokes and controls take a copy, so a later change
    // does not reach back to them.
    SpriteBatch::Pen pen;
};

PerLaunch<State> state;

/// Painting has y upwards, so rectangles are mirrored on the way in and the pen mirrors them back.
Rect mirrored(Rect rect) { return {rect.x, -rect.y - rect.height, rect.width, rect.height}; }

void record(std::function<void(SpriteBatch&)> paint, bool pressed = false) {
    Stroke& stroke = state->strokes.emplace_back(Stroke{state->pen, std::move(paint)});
    // Darkens the stroke's own copy, so that the next stroke starts from the plain tint again.
    if (pressed) stroke.pen.tint = stroke.pen.tint * pressedTint;
}

TextLook lookOf(const GuiStyle& style) {
    TextLook look = style;
    if (style.bold && !look.font) look.font = Font::load("bold");
    return look;
}

// Padding shrinks the rectangle on all sides. The result is already mirrored, so it must not be
// mirrored again.
Rect inside(Rect rect, const GuiStyle& style) { return grown(mirrored(rect), Vec2{-style.padding}); }

void show(Rect rect, const Content& content, const GuiStyle& style, bool pressed = false) {
    // Captures copies, since the caller's arguments are gone by the time `draw` paints. The copy
    // of the content also keeps its picture alive until the strokes are cleared.
    const auto paintIt = [=](SpriteBatch& batch) {
        if (style.plateColor.a > 0) paint::panel(batch, mirrored(rect), style.plate, style.plateColor);
        if (style.background) paint::picture(batch, *style.background, {mirrored(rect)});
        if (content.picture) {
            paint::picture(batch, *content.picture,
                           {paint::fitted(content.picture->size(), inside(rect, style))});
        }
        paint::text(batch, inside(rect, style), content.text, lookOf(style), style.color);
    };
    record(paintIt, pressed);
}

/// How the pointer stands to a control in this pass.
struct Handling {
    bool held = false;
    bool clicked = false;
    bool focused = false;
    Vec2 pointer{};  ///< In the mirrored space of its rectangle.
};

Handling addControl(Rect rect, std::string name) {
    // Counts before anything can return, so that a control with a flat matrix still takes its
    // place in line and those after it keep their ids. The first control of a behaviour gets 0,
    // which leaves -1 to mean none.
    ++state->next.number;
    const Control& control = state->controls.emplace_back(
        Control{state->next, std::move(name), mirrored(rect), state->pen.toScreen});
    // A flat matrix cannot be undone, so there is no pointer position to give.
    if (control.toScreen.isFlat()) return {};
    const bool pressed = control.id == state->pressed;
    // A control stays held while the pointer slides off it, but is clicked only if the pointer is
    // over it on release.
    return {.held = pressed && input::pointerHeld(),
            .clicked = pressed && input::pointerReleased() && control.contains(input::pointer()),
            .focused = control.id == state->focused,
            .pointer = control.toScreen.undo(input::pointer())};
}

std::string nameOf(const Content& content) {
    if (!content.text.empty() || !content.picture) return content.text;
    // Drops what follows a semicolon, then the folders: "ui/play.png;2" becomes "play.png".
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the whole
    // name.
    const std::string path = content.picture->name().substr(0, content.picture->name().find(';'));
    return path.substr(path.rfind('/') + 1);
}

/// A press goes to what the player saw, which is the last pass.
void aimPress() {
    const ui::Stack stack;
    const ui::Shown* shown = stack.at(input::pointer());
    const Control* control = shown && shown->onOverlay ? nullptr : controlAt(input::pointer());
    // A press on an overlay canvas, or on no control at all, also takes the focus away.
    state->pressed = state->focused = control ? control->id : Control::Id{};
}

Skin makeSkin() {
    Skin made;
    made.label.size = 16;
    made.label.wrap = true;

    // Each style starts as a copy of one already filled in, so the order counts: a box has the
    // label's size and wrapping, and a button the box's padding and border.
    made.box = made.label;
    made.box.align = spot::top;
    made.box.padding = 4;
    made.box.plateColor = darkPlate;
    made.box.plate = {.radius = 6, .border = 1, .borderColor = {1, 1, 1, 0.3f}};

    made.button = made.box;
    made.button.align = spot::centre;
    made.button.shrink = true;
    made.button.plateColor = {0.27f, 0.32f, 0.4f, 1};
    made.button.plate.gradient = Color{0.15f, 0.18f, 0.24f, 1};

    made.textField = made.box;
    made.textField.align = spot::left;
    made.textField.wrap = false;
    return made;
}

}  // namespace

const Skin& skin() {
    static const Skin one = makeSkin();
    return one;
}

void label(Rect rect, const Content& content, const GuiStyle& style) { show(rect, content, style); }
void box(Rect rect, const Content& content, const GuiStyle& style) { show(rect, content, style); }

void texture(Rect rect, const std::shared_ptr<Texture>& picture) {
    if (picture) record([=](SpriteBatch& batch) { paint::picture(batch, *picture, {mirrored(rect)}); });
}

bool button(Rect rect, const Content& content, const GuiStyle& style, std::string name) {
    // Has to come before `show`, which needs to know whether the button is held.
    const Handling handling = addControl(rect, name.empty() ? nameOf(content) : std::move(name));
    show(rect, content, style, handling.held);
    return handling.clicked;
}

std::string textField(Rect rect, std::string text, int maxLength, const GuiStyle& style) {
    const bool focused = addControl(rect, "TextField").focused;
    // The edited text is not stored here. The caller has to pass the returned text in again at the
    // next pass, or the typing is lost.
    if (focused) text = utf8::edit(std::move(text), input::typedText(), maxLength);
    show(rect, text, style);

    // Shown in frames 0 to 29, hidden in 30 to 59, and so on.
    if (focused && frame::count() / caretBlinkFrames % 2 == 0) {
        record([=](SpriteBatch& batch) {
            const Rect line = Typeset{text, lookOf(style), inside(rect, style)}.bounds;
            paint::panel(batch, {line.x + line.width + 1, line.y, 2, line.height}, {}, style.color);
        });
    }
    return text;
}

float slider(Rect rect, float value, float atLeft, float atRight) {
    constexpr float knobRadius = 9, trackRadius = 3;
    const Handling handling = addControl(rect, "Slider");
    // Taking half the height off both top and bottom leaves a line through the middle, and the
    // knob's radius comes off each end so that the knob stays inside. A width of 118 leaves a
    // travel of 100.
    const Rect travel = grown(mirrored(rect), {-knobRadius, -rect.height / 2});
    if (handling.held) value = blend(atLeft, atRight, (handling.pointer.x - travel.x) / travel.width);

    // Equal ends would divide by zero. Ends may run downwards: with 10 at the left and 0 at the
    // right, a value of 2.5 gives (2.5 - 10) / (0 - 10) = 0.75.
    const float share = atLeft == atRight ? 0 : clamp01((value - atLeft) / (atRight - atLeft));
    const auto paintIt = [=](SpriteBatch& batch) {
        const Rect knob = grown({travel.x + travel.width * share, travel.y, 0, 0}, Vec2{knobRadius});
        paint::panel(batch, grown(travel, Vec2{trackRadius}), skin().box.plate, darkPlate);
        paint::panel(batch, knob, {.radius = knobRadius, .shadow = 3}, brightPlate);
    };
    record(paintIt, handling.held);
    return value;
}

bool toggle(Rect rect, bool on, const std::string& caption, const GuiStyle& style) {
    // The whole rectangle takes the click, caption included.
    const Handling handling = addControl(rect, caption);
    if (handling.clicked) on = !on;

    const float side = style.size;
    // For painting, hence y from the mirrored rectangle; x is the same in both spaces.
    const Vec2 middle{rect.x + side / 2, mirrored(rect).centre().y};
    const char32_t mark = Font::iconNamed(on ? "check_box" : "check_box_outline_blank");
    record([=](SpriteBatch& batch) { paint::icon(batch, middle, side * 1.2f, mark, brightPlate); },
           handling.held);

    GuiStyle beside = style;
    beside.align = spot::left;
    // At a text size of 16 the caption starts 22.4 from the left edge, clear of the mark.
    show({rect.x + side * 1.4f, rect.y, rect.width - side * 1.4f, rect.height}, caption, beside);
    return on;
}

void setMatrix(const Mat4& matrix) {
    const Affine mirror{.y = {0, -1}};
    const Affine fromTop{.y = {0, -1}, .origin = {0, display::size().y}};
    // Read from right to left: undo the mirroring, apply the caller's matrix, then count y from
    // the top of the screen. With the identity on a screen 720 high, a y of 10 is mirrored to -10,
    // goes back to 10 and ends at 710.
    state->pen.toScreen = fromTop * Affine::of(matrix) * mirror;
}

void setColor(Color color) { state->pen.tint = color; }

void runPass() {
    // Must come before the lists are cleared, as it looks the press up in them.
    if (input::pointerPressed()) aimPress();
    state->strokes.clear();
    state->controls.clear();

    Stage::current().callAll(&Behaviour::onGui, [](Behaviour& behaviour) {
        // Leaves the number at -1, ready for the first control of this behaviour.
        state->next = {behaviour};
        setMatrix(Mat4{1});
        setColor(colors::white);
    });
    // Only after the pass, so that in the frame of the release the button still finds itself
    // pressed and can report the click.
    if (!input::pointerHeld()) state->pressed = {};
}

void draw(SpriteBatch& batch) {
    for (const Stroke& stroke : state->strokes) {
        batch.pen = stroke.pen;
        if (!stroke.pen.toScreen.isFlat()) stroke.paint(batch);
    }
}

const std::vector<Control>& controls() { return state->controls; }

const Control* controlAt(Vec2 screenPoint) {
    const auto& all = state->controls;
    // Searches from the back, because later controls are painted over earlier ones. The pointer
    // returned is good only until the next pass rebuilds the list.
    const auto found =
        std::find_if(all.rbegin(), all.rend(), [&](const Control& one) { return one.contains(screenPoint); });
    return found == all.rend() ? nullptr : &*found;
}

}  // namespace gui
}  // namespace ridgerun

/*
 * Adds a settings panel and a keyboard-driven camera to a water scene. `FrameCount` holds the
 * settings: `onGui` edits its fields, and `onUpdate` copies them to the light, the mirror and the
 * water material, so a change shows from the next update on. The mirror switch is the exception
 * and is written straight into `MirrorReflection`. A timer measures the frame rate, and
 * `TempCameraMove` works independently of the panel.
 */
#include "gameplay/scenery/water/WaterDemo.h"

#include "gameplay/scenery/water/MirrorReflection.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/Render.h"
#include "platform/render/lighting/Light.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<FrameCount> counter{"FrameCount"};
const Registration<TempCameraMove> flight{"TempCameraMove"};

constexpr float fontSize = 25;
constexpr float strongestShoreLine = 5;

/// Lays the panel's rows out from the top down.
class Rows {
public:
    static constexpr float margin = 24;
    static constexpr float height = 36;
    static constexpr float captionWidth = 260;
    static constexpr float sliderWidth = 220;

    Rows() { style.size = fontSize; }

    void text(const std::string& text) { gui::label(next(900), text, style); }

    void slider(const char* caption, float& value, float most = 1) {
        // One row is taken for both parts; a second call to `next` would put the slider below its
        // caption.
        const Rect row = next(captionWidth);
        gui::label(row, caption, style);
        // The slider begins where the caption's column ends, at 24 + 260 = 284, and its result is
        // written back into the caller's field.
        value = gui::slider({margin + captionWidth, row.y, sliderWidth, height}, value, 0, most);
    }

    void toggle(const char* caption, bool& on) { on = gui::toggle(next(captionWidth), on, caption, style); }

private:
    // Hands out the old `top` and moves it on in one step, so rows begin at 24, 60, 96 and so on.
    Rect next(float width) { return {margin, std::exchange(top, top + height), width, height}; }

    GuiStyle style;
    float top = margin;
};

// Gives 1 for `more` alone, -1 for `less` alone, and 0 when both or neither are held.
float keyAxis(Key less, Key more) { return static_cast<float>(input::keyHeld(more) - input::keyHeld(less)); }

}  // namespace

void FrameCount::describe(Schema<FrameCount>& schema) {
    schema.field("directLight", &FrameCount::directLight)
        .field("mirrorReflection", &FrameCount::mirrorReflection)
        .field("oceanMat", &FrameCount::oceanMat)
        .field("frameCount", &FrameCount::frameCount)
        .field("lastFrameCount", &FrameCount::lastFrameCount)
        .field("intevalTime", &FrameCount::intevalTime)
        .field("lightColor", &FrameCount::lightColor)
        .field("reflectionIntensity", &FrameCount::reflectionIntensity)
        .field("shoreLineIntensity", &FrameCount::shoreLineIntensity)
        .field("alpha", &FrameCount::alpha);
}

void FrameCount::onStart() {
    if (!mirrorReflection) mirrorReflection = MirrorReflection::instance();
    // Without this the first update would overwrite the light's own colour with the field's value.
    lightColor = directLight->color;
    // The baseline is taken before the timer starts, so the first reading leaves out frames drawn
    // earlier.
    lastFrameCount = render::statistics().frames;
    every(intevalTime, &FrameCount::countFrames, intevalTime);
}

void FrameCount::countFrames() {
    const int currenFrameCount = render::statistics().frames;
    // The exchange also sets the baseline for the next reading. If 30 frames passed in an interval
    // of 0.5 seconds, the result is 60 a second.
    frameCount =
        static_cast<float>(currenFrameCount - std::exchange(lastFrameCount, currenFrameCount)) / intevalTime;
}

void FrameCount::onUpdate() {
    directLight->color = lightColor;
    mirrorReflection->alpha = alpha;
    // The light and `alpha` have been applied by now, so a missing material costs only the two
    // intensities.
    if (!oceanMat) return;
    oceanMat->numbers["_ReflectionIntensity"] = reflectionIntensity;
    oceanMat->numbers["_ShoreLineIntensity"] = shoreLineIntensity;
}

void FrameCount::onGui() {
    // Made anew in each call so that the layout begins at the top margin again; the order of the
    // calls below is the order on screen.
    Rows rows;
    rows.text(fmt::format("frame:{}", frameCount));
    rows.text("press w,s,a,d to move.");
    rows.text("press UpArrow,LeftArrow,RightArrow,DownArrow to rotate.");
    rows.slider("light red", lightColor.r);
    rows.slider("light green", lightColor.g);
    rows.slider("light blue", lightColor.b);
    rows.slider("Shore line intensity:", shoreLineIntensity, strongestShoreLine);
    rows.slider("alpha:", alpha);
    rows.toggle("Mirror reflection", mirrorReflection->enableMirrorReflection);
    rows.slider("Reflection intensity:", reflectionIntensity);
}

void TempCameraMove::describe(Schema<TempCameraMove>& schema) {
    schema.field("speed", &TempCameraMove::speed).field("rotateSpeed", &TempCameraMove::rotateSpeed);
}

void TempCameraMove::onUpdate() {
    // The movement follows the camera's own axes, so W climbs or sinks when the view is pitched.
    object().moveBy(Vec3{keyAxis(Key::A, Key::D), 0, keyAxis(Key::S, Key::W)} * speed * frame::delta());
    // Pitch about its own axis and yaw about the world's, so that the horizon stays level.
    const float turn = rotateSpeed * frame::delta();
    object().turnBy({keyAxis(Key::Up, Key::Down) * turn, 0, 0});
    // The yaw stands on the left of the product, which applies it in world space after the present
    // rotation; on the right it would turn about the tilted axis.
    object().setRotation(turnAbout(yAxis, keyAxis(Key::Left, Key::Right) * turn) * object().rotation());
}

}  // namespace ridgerun

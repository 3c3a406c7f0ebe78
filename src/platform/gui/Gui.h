#pragma once

#include <memory>
#include <string>

#include "platform/base/Math.h"
#include "platform/sprites/Looks.h"

namespace ridgerun {

class Texture;
template <class T>
class Schema;

/// How a GUI control looks. A new one is bare white text at the top left.
struct GuiStyle : TextLook {
    static void describe(Schema<GuiStyle>& schema);
    GuiStyle() { align = spot::topLeft; }

    Color color{1, 1, 1, 1};  ///< Of the text.
    bool bold = false;        ///< Takes the font "bold" where no font is set.
    float padding = 0;
    std::shared_ptr<Texture> background;  ///< Stretched over the control.
    Color plateColor{0, 0, 0, 0};         ///< A panel behind the control.
    PanelLook plate;
};

/// The immediate-mode GUI, for `Behaviour::onGui`. Rectangles are pixels from the top left, y downwards.
/// Matrix and colour start afresh for each behaviour.
namespace gui {

/// What a control shows: a text or a picture.
struct Content {
    Content(const char* text = "") : text(text) {}
    Content(std::string text) : text(std::move(text)) {}
    Content(std::shared_ptr<Texture> picture) : picture(std::move(picture)) {}

    std::string text;
    std::shared_ptr<Texture> picture;
};

/// The styles that controls have unless they are given another.
struct Skin {
    GuiStyle label, box, button, textField;
};
const Skin& skin();

void label(Rect rect, const Content& content, const GuiStyle& style = skin().label);
void box(Rect rect, const Content& content = {}, const GuiStyle& style = skin().box);
/// Stretched to fill the rectangle; null draws nothing.
void texture(Rect rect, const std::shared_ptr<Texture>& picture);

/// True in the frame in which a press on it is released on it. Tools know it by `name`, or else by
/// its text or the file name of its picture.
bool button(Rect rect, const Content& content, const GuiStyle& style = skin().button, std::string name = {});

/// These return the value as the player has left it.
std::string textField(Rect rect, std::string text, int maxLength, const GuiStyle& style = skin().textField);
float slider(Rect rect, float value, float atLeft, float atRight);
bool toggle(Rect rect, bool on, const std::string& caption, const GuiStyle& style = skin().label);

/// Maps the rectangles that follow to the screen.
void setMatrix(const Mat4& matrix);
/// Multiplies the colours of what follows.
void setColor(Color color);

}  // namespace gui
}  // namespace ridgerun

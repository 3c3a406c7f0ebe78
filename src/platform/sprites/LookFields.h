/*
 * Lists the fields of TextLook and PanelLook under the names a schema knows them by. The pointers
 * are to members of the looks themselves, so one list serves each class derived from them. A field
 * added to a look needs a line here too before it can be set through these schemas.
 */
#pragma once

#include "platform/scene/Schema.h"
#include "platform/sprites/Font.h"
#include "platform/sprites/Looks.h"

/// The fields of a look, for the `describe` of a class that derives from it.
namespace ridgerun {

template <class T>
void describeTextLook(Schema<T>& schema) {
    schema.field("font", &TextLook::font)
        .field("size", &TextLook::size)
        .field("align", &TextLook::align)
        .field("wrap", &TextLook::wrap)
        .field("shrink", &TextLook::shrink)
        .field("capitals", &TextLook::capitals)
        .field("letterSpacing", &TextLook::letterSpacing)
        .field("lineSpacing", &TextLook::lineSpacing)
        .field("outline", &TextLook::outline)
        .field("outlineColor", &TextLook::outlineColor)
        .field("shadow", &TextLook::shadow)
        .field("shadowColor", &TextLook::shadowColor);
}

// `shadow` is a blur length here but an offset in the text look, and both lists use the names
// `shadow` and `shadowColor`.
template <class T>
void describePanelLook(Schema<T>& schema) {
    schema.field("radius", &PanelLook::radius)
        .field("slant", &PanelLook::slant)
        .field("gradient", &PanelLook::gradient)
        .field("across", &PanelLook::across)
        .field("border", &PanelLook::border)
        .field("borderColor", &PanelLook::borderColor)
        .field("shadow", &PanelLook::shadow)
        .field("shadowOffset", &PanelLook::shadowOffset)
        .field("shadowColor", &PanelLook::shadowColor);
}

}  // namespace ridgerun

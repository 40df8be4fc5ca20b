#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace wb {

// A label drawn in the element's rectangle from the renderer's font atlas.
class Text : public Graphic {
public:
    // Thickest rim the font's distance field can carry round a glyph, in line heights.
    static constexpr float kMaxOutlineWidth = 0.11f;
    // A label stands over whatever the scene shows behind it (light grass, the hero's white wings), so
    // every label carries a rim unless it asks for none.
    static constexpr float kDefaultOutlineWidth = 0.1f;

    // Labels do not take pointers unless asked: a score over the joystick area must not swallow the thumb,
    // and a button's caption lets the press through to the button's image.
    Text() { raycastTarget = false; }

    std::string text;
    // Height of a line in reference units; the renderer scales it with the element.
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1.0f;
    // Width of the rim round each glyph in line heights (clamped to kMaxOutlineWidth); 0 draws none.
    float outlineWidth = kDefaultOutlineWidth;
    // The rim's colour; an alpha of 0 means "automatic": black or white, whichever stands out more from
    // the text's own colour. The rim fades with the text.
    Color outlineColor = Color(0.0f, 0.0f, 0.0f, 0.0f);

    // The rim drawn round text of colour `textColor` (its alpha included).
    Color DrawnOutlineColor(Color textColor) const;
};

}  // namespace wb

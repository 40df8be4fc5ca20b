#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace wb {

// A label drawn in the element's rectangle from the renderer's font atlas.
class Text : public Graphic {
public:
    // Labels do not take pointers unless asked: a score over the joystick area must not swallow the thumb,
    // and a button's caption lets the press through to the button's image.
    Text() { raycastTarget = false; }

    std::string text;
    // Height of a line in reference units; the renderer scales it with the element.
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1.0f;
};

}  // namespace wb

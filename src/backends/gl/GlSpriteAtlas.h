#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backends/gl/GlApi.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"

namespace wb {

class GlFontAtlas;

// Every sprite the game names ("coin", "settings", "soundOn", "soundOff", the joystick's "JoystickBase"
// and "JoystickHandle", and "dot", a round dot), drawn in code at start into one RGBA texture. An unknown
// name (or an empty one) maps to a plain white cell, so a missing sprite shows as its colour rather than
// nothing.
//
// Texels hold premultiplied alpha (linear filtering then blends edges without dark fringes): draw them
// with glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA) and a premultiplied tint. Built with a font atlas, the
// texture also carries the font's distance field (in its alpha channel), so the whole interface draws from
// one texture.
class GlSpriteAtlas {
public:
    struct Cell {
        Vector2 uvMin;
        Vector2 uvMax;
    };

    GlSpriteAtlas();
    explicit GlSpriteAtlas(const GlFontAtlas* font);
    ~GlSpriteAtlas();
    GlSpriteAtlas(const GlSpriteAtlas&) = delete;
    GlSpriteAtlas& operator=(const GlSpriteAtlas&) = delete;

    GLuint texture() const { return textureId; }
    Cell Find(std::string_view name) const;
    // Whether the name is one of the drawn sprites (and not the white stand-in).
    bool Has(std::string_view name) const;
    // Texture coordinates of a rectangle of the font bitmap (GlFontAtlas::Glyph::pixels).
    Cell FontCell(const Rect& fontPixels) const;

    // Pixels per side of a sprite's cell.
    static constexpr int kCellSize = 256;

private:
    struct Entry {
        std::string name;
        Cell cell;
    };
    std::vector<Entry> entries;
    Cell white;
    Vector2 fontOrigin;
    Vector2 textureSize;
    GLuint textureId = 0;
};

}  // namespace wb

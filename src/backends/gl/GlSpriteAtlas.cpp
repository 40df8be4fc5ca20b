#include "backends/gl/GlSpriteAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "backends/gl/GlFontAtlas.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"

namespace wb {

namespace {

constexpr int kColumns = 4;
constexpr int kAtlasWidth = kColumns * GlSpriteAtlas::kCellSize;
// The white cell is painted inside this margin and sampled well inside it, so filtering never reaches a
// neighbour's edge and a neighbour's edge never picks up white.
constexpr int kWhiteMargin = 8;
constexpr int kWhiteSampleMargin = 12;
// Coarser mipmap levels would blur neighbouring cells and glyphs into each other.
constexpr int kMaxMipLevel = 3;

// Sprite shapes are signed distances in cell units: the cell spans -0.5..0.5 on both axes, y up, and a
// distance is negative inside the shape.
float Length(const Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float Circle(const Vector2 p, const Vector2 centre, const float radius) {
    return Length(p - centre) - radius;
}

// The band reaches halfWidth to both sides of the radius, so its full thickness is twice that.
float Ring(const Vector2 p, const Vector2 centre, const float radius, const float halfWidth) {
    return std::fabs(Length(p - centre) - radius) - halfWidth;
}

// A rectangle turned about its centre by the angle whose cosine and sine are `c` and `s`, corners rounded
// by `rounding`.
float TurnedBox(const Vector2 p, const Vector2 centre, const Vector2 half, const float c, const float s,
                const float rounding) {
    const Vector2 d = p - centre;
    const Vector2 local(std::fabs(c * d.x + s * d.y) - (half.x - rounding),
                        std::fabs(-s * d.x + c * d.y) - (half.y - rounding));
    const float outside = Length({std::max(local.x, 0.0f), std::max(local.y, 0.0f)});
    const float inside = std::min(std::max(local.x, local.y), 0.0f);
    return outside + inside - rounding;
}

// A rectangle turned by `angle` radians about its centre, corners rounded by `rounding`.
float Box(const Vector2 p, const Vector2 centre, const Vector2 half, const float angle = 0.0f,
          const float rounding = 0.0f) {
    return TurnedBox(p, centre, half, std::cos(angle), std::sin(angle), rounding);
}

float Capsule(const Vector2 p, const Vector2 a, const Vector2 b, const float radius) {
    const Vector2 pa = p - a, ba = b - a;
    // h is where the point projects onto the segment, clamped to its ends, which gives the round
    // caps. The two ends must differ, as the squared length is the divisor.
    const float h = Mathf::Clamp01((pa.x * ba.x + pa.y * ba.y) / (ba.x * ba.x + ba.y * ba.y));
    return Length(pa - ba * h) - radius;
}

// A convex polygon with its corners counter-clockwise: the farthest of its edges' lines (exact on the
// edges, which is all the anti-aliasing needs).
float ConvexPolygon(const Vector2 p, const std::initializer_list<Vector2> corners) {
    float distance = -1e9f;
    // Starting from the last corner makes the first pass cover the closing edge.
    const Vector2* previous = corners.end() - 1;
    for (const Vector2& corner : corners) {
        const Vector2 edge = corner - *previous;
        // For counter-clockwise corners the outside lies to the right of each edge: an edge along
        // (1, 0) gives (0, -1), pointing down and out of the bottom side. Clockwise corners would
        // turn the shape inside out.
        const Vector2 outward = Vector2(edge.y, -edge.x) / Length(edge);
        const Vector2 offset = p - *previous;
        distance = std::max(distance, offset.x * outward.x + offset.y * outward.y);
        previous = &corner;
    }
    return distance;
}

// An arc of a circle about the +x direction, `halfAngle` radians to each side, with round ends.
float Arc(const Vector2 p, const Vector2 centre, const float radius, const float halfAngle,
          const float halfWidth) {
    const Vector2 d = p - centre;
    // Within the angle the nearest point lies on the circle itself. Beyond it, the nearer of the
    // two mirrored end points decides, which rounds the ends.
    if (std::fabs(std::atan2(d.y, d.x)) <= halfAngle) return std::fabs(Length(d) - radius) - halfWidth;
    const Vector2 end(std::cos(halfAngle) * radius, std::sin(halfAngle) * radius);
    return std::min(Length(d - end), Length(d - Vector2(end.x, -end.y))) - halfWidth;
}

float Union(const float a, const float b) { return std::min(a, b); }
// A point stays inside only if it is in the shape and outside the hole, hence the negated hole
// distance.
float Subtract(const float shape, const float hole) { return std::max(shape, -hole); }

// Paints shapes into one cell of a premultiplied RGBA float image, each over what is already there,
// with coverage taken from the distance: anti-aliased over `softness` pixels.
class CellPainter {
public:
    CellPainter(std::vector<float>& image_, const int originX_, const int originY_)
        : image(image_),
          originX(originX_),
          originY(originY_) {}

    // Later fills cover earlier ones, so callers paint from back to front. The distance function
    // is called once per pixel of the cell, with y growing with the image row.
    void Fill(const std::function<float(Vector2)>& distance, const Color color, const float softness = 1.0f) {
        constexpr int size = GlSpriteAtlas::kCellSize;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Vector2 p((static_cast<float>(x) + 0.5f) / size - 0.5f,
                                (static_cast<float>(y) + 0.5f) / size - 0.5f);
                const float pixels = distance(p) * size;
                // An edge running exactly through a pixel centre gives 0.5. With a softness of 1,
                // coverage is full from half a pixel inside and zero from half a pixel outside; a
                // softness of 4 widens that ramp to two pixels each way.
                const float coverage = Mathf::Clamp01(0.5f - pixels / softness);
                if (coverage <= 0.0f) continue;
                const float alpha = color.a * coverage;
                float* texel = &image[(static_cast<size_t>(originY + y) * kAtlasWidth +
                                       static_cast<size_t>(originX + x)) *
                                      4];
                // Source-over with premultiplied colour: half-covered opaque white on an empty
                // texel leaves 0.5 in all four channels. The filtered texture then shows no dark
                // fringe at the edges.
                texel[0] = color.r * alpha + texel[0] * (1.0f - alpha);
                texel[1] = color.g * alpha + texel[1] * (1.0f - alpha);
                texel[2] = color.b * alpha + texel[2] * (1.0f - alpha);
                texel[3] = alpha + texel[3] * (1.0f - alpha);
            }
    }

private:
    // Held by reference, so the image must outlive the painter and must not be resized to a
    // different layout meanwhile.
    std::vector<float>& image;
    int originX = 0;
    int originY = 0;
};

// --- the sprites ----------------------------------------------------------------------------------------

constexpr Color kGoldRim{0.80f, 0.53f, 0.09f};
constexpr Color kGoldFace{1.0f, 0.80f, 0.22f};
constexpr Color kGoldMark{0.86f, 0.60f, 0.12f};
// Icons on the gold buttons use the captions' dark ink; the gear sits on the scene, so it is light with a
// dark outline that reads on any ground.
constexpr Color kIconInk{0.12f, 0.12f, 0.14f};
constexpr Color kGearFace{0.96f, 0.96f, 0.98f};
constexpr Color kGearOutline{0.0f, 0.0f, 0.0f, 0.55f};

void PaintCoin(CellPainter& paint) {
    paint.Fill([](const Vector2 p) { return Circle(p, {}, 0.46f); }, kGoldRim);
    paint.Fill([](const Vector2 p) { return Circle(p, {}, 0.40f); }, kGoldFace);
    paint.Fill([](const Vector2 p) { return Ring(p, {}, 0.31f, 0.02f); }, kGoldMark);
    paint.Fill([](const Vector2 p) { return Capsule(p, {0.0f, -0.14f}, {0.0f, 0.14f}, 0.055f); }, kGoldMark);
}

constexpr int kGearTeeth = 8;

struct GearTooth {
    float cos = 1.0f;
    float sin = 0.0f;
};

// The teeth's turns, worked out once rather than for every pixel of the cell: the atlas is painted at
// start, where every millisecond delays the first frame.
const std::array<GearTooth, kGearTeeth>& GearTeeth() {
    static const std::array<GearTooth, kGearTeeth> teeth = [] {
        std::array<GearTooth, kGearTeeth> turns{};
        for (int i = 0; i < kGearTeeth; ++i) {
            const float angle = static_cast<float>(i) * 2.0f * Mathf::PI / kGearTeeth;
            turns[static_cast<size_t>(i)] = {std::cos(angle), std::sin(angle)};
        }
        return turns;
    }();
    return teeth;
}

float Gear(const Vector2 p) {
    float body = Circle(p, {}, 0.30f);
    for (const GearTooth& tooth : GearTeeth()) {
        const Vector2 centre(tooth.cos * 0.35f, tooth.sin * 0.35f);
        body = Union(body, TurnedBox(p, centre, {0.08f, 0.065f}, tooth.cos, tooth.sin, 0.025f));
    }
    return Subtract(body, Circle(p, {}, 0.13f));
}

void PaintSettings(CellPainter& paint) {
    // Subtracting from a distance grows the shape, here by 0.035 on every side, and the face
    // painted on top leaves that border as the outline. The teeth then reach about 0.465, still
    // within the cell's 0.5.
    paint.Fill([](const Vector2 p) { return Gear(p) - 0.035f; }, kGearOutline, 1.5f);
    paint.Fill(Gear, kGearFace);
}

float Speaker(const Vector2 p) {
    const float magnet = Box(p, {-0.22f, 0.0f}, {0.08f, 0.10f}, 0.0f, 0.02f);
    // The corners must stay counter-clockwise for ConvexPolygon. The cone starts at -0.16 and the
    // magnet ends at -0.14, so the two overlap.
    const float cone = ConvexPolygon(p, {{-0.16f, -0.10f}, {0.04f, -0.26f}, {0.04f, 0.26f}, {-0.16f, 0.10f}});
    return Union(magnet, cone);
}

void PaintSoundOn(CellPainter& paint) {
    constexpr float kSpread = 50.0f * Mathf::Deg2Rad;
    paint.Fill(Speaker, kIconInk);
    paint.Fill([](const Vector2 p) { return Arc(p, {-0.02f, 0.0f}, 0.16f, kSpread, 0.035f); }, kIconInk);
    paint.Fill([](const Vector2 p) { return Arc(p, {-0.02f, 0.0f}, 0.29f, kSpread, 0.035f); }, kIconInk);
}

void PaintSoundOff(CellPainter& paint) {
    paint.Fill(Speaker, kIconInk);
    paint.Fill(
        [](const Vector2 p) {
            return Union(Capsule(p, {0.08f, -0.12f}, {0.32f, 0.12f}, 0.045f),
                         Capsule(p, {0.08f, 0.12f}, {0.32f, -0.12f}, 0.045f));
        },
        kIconInk);
}

// A faint disc inside a soft ring: the area the thumb moves the knob in.
void PaintJoystickBase(CellPainter& paint) {
    paint.Fill([](const Vector2 p) { return Circle(p, {}, 0.44f); }, Color(1.0f, 1.0f, 1.0f, 0.22f), 2.0f);
    paint.Fill([](const Vector2 p) { return Ring(p, {}, 0.43f, 0.035f); }, Color(1.0f, 1.0f, 1.0f, 0.9f),
               4.0f);
}

void PaintDisc(CellPainter& paint) {
    paint.Fill([](const Vector2 p) { return Circle(p, {}, 0.46f); }, Color::white(), 1.5f);
}

void PaintWhite(CellPainter& paint) {
    // The tiny softness makes the edge hard, so a texel is either fully white or left empty.
    constexpr float kHalf = 0.5f - static_cast<float>(kWhiteMargin) / GlSpriteAtlas::kCellSize;
    paint.Fill([](const Vector2 p) { return Box(p, {}, {kHalf, kHalf}); }, Color::white(), 0.01f);
}

struct SpriteRecipe {
    const char* name = "";
    void (*paint)(CellPainter&) = nullptr;
};

// The position in this table is the cell index, filled row by row, and the white cell takes the
// index after the last entry. A new sprite needs only a line here, as the row count follows from
// the size.
constexpr std::array kSprites{
    SpriteRecipe{"coin", PaintCoin},
    SpriteRecipe{"settings", PaintSettings},
    SpriteRecipe{"soundOn", PaintSoundOn},
    SpriteRecipe{"soundOff", PaintSoundOff},
    SpriteRecipe{"JoystickBase", PaintJoystickBase},
    SpriteRecipe{"JoystickHandle", PaintDisc},
    SpriteRecipe{"dot", PaintDisc},
};

// Rounds up, with one extra cell for white: 7 sprites give (7 + 1 + 3) / 4 = 2 rows.
constexpr int kSpriteRows = (static_cast<int>(kSprites.size()) + 1 + kColumns - 1) / kColumns;

}  // namespace

GlSpriteAtlas::GlSpriteAtlas() : GlSpriteAtlas(nullptr) {}

GlSpriteAtlas::GlSpriteAtlas(const GlFontAtlas* font) {
    const int spriteHeight = kSpriteRows * kCellSize;
    const int height = spriteHeight + (font ? font->height() : 0);
    textureSize = Vector2(static_cast<float>(kAtlasWidth), static_cast<float>(height));
    fontOrigin = Vector2(0.0f, static_cast<float>(spriteHeight));

    // Painted in floats for the sprites' rows only: the font's rows are copied in as bytes below.
    std::vector<float> image(static_cast<size_t>(kAtlasWidth) * static_cast<size_t>(spriteHeight) * 4, 0.0f);
    const auto cellAt = [&](const int index, const float inset) {
        const float x = static_cast<float>(index % kColumns * kCellSize);
        const float y = static_cast<float>(index / kColumns * kCellSize);
        return Cell{
            Vector2((x + inset) / textureSize.x, (y + inset) / textureSize.y),
            Vector2((x + kCellSize - inset) / textureSize.x, (y + kCellSize - inset) / textureSize.y)};
    };
    for (size_t i = 0; i < kSprites.size(); ++i) {
        const int index = static_cast<int>(i);
        CellPainter painter(image, index % kColumns * kCellSize, index / kColumns * kCellSize);
        kSprites[i].paint(painter);
        entries.push_back({kSprites[i].name, cellAt(index, 0.0f)});
    }
    const int whiteIndex = static_cast<int>(kSprites.size());
    CellPainter whitePainter(image, whiteIndex % kColumns * kCellSize, whiteIndex / kColumns * kCellSize);
    PaintWhite(whitePainter);
    white = cellAt(whiteIndex, static_cast<float>(kWhiteSampleMargin));

    std::vector<uint8_t> texels(static_cast<size_t>(kAtlasWidth) * static_cast<size_t>(height) * 4);
    for (size_t i = 0; i < image.size(); ++i)
        texels[i] = static_cast<uint8_t>(std::lround(Mathf::Clamp01(image[i]) * 255.0f));
    if (font) {
        // Only the alpha channel is read for glyphs.
        const std::vector<uint8_t>& field = font->distances();
        for (int y = 0; y < font->height(); ++y)
            for (int x = 0; x < font->width(); ++x) {
                uint8_t* texel =
                    &texels[(static_cast<size_t>(spriteHeight + y) * kAtlasWidth + static_cast<size_t>(x)) *
                            4];
                texel[0] = texel[1] = texel[2] = 255;
                texel[3] = field[static_cast<size_t>(y) * static_cast<size_t>(font->width()) +
                                 static_cast<size_t>(x)];
            }
    }

    glGenTextures(1, &textureId);
    glBindTexture(GL_TEXTURE_2D, textureId);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kAtlasWidth, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMaxMipLevel);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
}

GlSpriteAtlas::~GlSpriteAtlas() {
    if (textureId != 0) glDeleteTextures(1, &textureId);
}

GlSpriteAtlas::Cell GlSpriteAtlas::Find(const std::string_view name) const {
    for (const Entry& entry : entries)
        if (entry.name == name) return entry.cell;
    // An unknown name yields the white cell and so draws as a solid rectangle; Has tells the two
    // cases apart.
    return white;
}

bool GlSpriteAtlas::Has(const std::string_view name) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& entry) { return entry.name == name; });
}

// Takes a rectangle in the font atlas's own pixels and shifts it past the sprite rows. It is
// meaningful only for an atlas built with a font.
GlSpriteAtlas::Cell GlSpriteAtlas::FontCell(const Rect& fontPixels) const {
    const Vector2 min = fontOrigin + fontPixels.min();
    const Vector2 max = fontOrigin + fontPixels.max();
    return {Vector2(min.x / textureSize.x, min.y / textureSize.y),
            Vector2(max.x / textureSize.x, max.y / textureSize.y)};
}

}  // namespace wb

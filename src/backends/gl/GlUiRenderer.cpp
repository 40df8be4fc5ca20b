#include "backends/gl/GlUiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "backends/gl/GlFontAtlas.h"
#include "backends/gl/GlSpriteAtlas.h"
#include "backends/gl/GlTextLayout.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawList.h"

namespace wb {

namespace {

struct UiVertex {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
    // Straight alpha; the vertex shader premultiplies.
    std::array<uint8_t, 4> color{};
    // A glyph's rim, straight alpha like the colour (clear when it has none), and the field value where
    // the rim ends.
    std::array<uint8_t, 4> outline{};
    uint8_t mode = 0;
    uint8_t outlineEdge = GlFontAtlas::kEdgeValue;
    std::array<uint8_t, 2> padding{};
};

// What the fragment shader does with the texel: an image multiplies it, a glyph reads its distance field.
constexpr uint8_t kImageMode = 0;
constexpr uint8_t kGlyphMode = 1;

constexpr const char* kVertexShader = R"(
uniform mat4 uMatrix;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
layout(location = 4) in vec4 aOutline;
layout(location = 5) in float aOutlineEdge;
out vec2 vUv;
out vec4 vColor;
out vec4 vOutline;
flat out float vMode;
flat out float vOutlineEdge;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vOutline = vec4(aOutline.rgb * aOutline.a, aOutline.a);
    vMode = aMode;
    vOutlineEdge = aOutlineEdge;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// Glyph edges are cut where the field crosses its edge value and smoothed over about one screen pixel,
// whatever the magnification: fwidth says how fast the field changes per pixel. Computed outside the
// branch, since derivatives need every pixel of the quad. A rim is the same cut at a lower field value,
// further out: the glyph's colour over the rim's, both premultiplied.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D uAtlas;
uniform float uEdge;
in vec2 vUv;
in vec4 vColor;
in vec4 vOutline;
flat in float vMode;
flat in float vOutlineEdge;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uAtlas, vUv);
    float halfWidth = max(fwidth(texel.a) * 0.7, 1.0 / 255.0);
    float coverage = smoothstep(uEdge - halfWidth, uEdge + halfWidth, texel.a);
    float rim = smoothstep(vOutlineEdge - halfWidth, vOutlineEdge + halfWidth, texel.a);
    vec4 glyph = mix(vOutline * rim, vColor, coverage);
    fragColor = vMode < 0.5 ? texel * vColor : glyph;
}
)";

std::array<uint8_t, 4> ToBytes(const Color color) {
    const auto byte = [](const float v) {
        return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The field value at `width` line heights outside a glyph's edge: the field falls by kEdgeValue over
// kFieldPixels bitmap pixels.
uint8_t OutlineEdge(const float width) {
    const float widthPixels = Mathf::Clamp(width, 0.0f, Text::kMaxOutlineWidth) *
                              static_cast<float>(GlFontAtlas::kLineHeightPixels);
    const float fall = widthPixels * static_cast<float>(GlFontAtlas::kEdgeValue) /
                       static_cast<float>(GlFontAtlas::kFieldPixels);
    return static_cast<uint8_t>(
        std::lround(Mathf::Clamp(static_cast<float>(GlFontAtlas::kEdgeValue) - fall, 1.0f, 255.0f)));
}

Vector2 Lerp(const GlSpriteAtlas::Cell& cell, const Vector2 uv) {
    return {cell.uvMin.x + (cell.uvMax.x - cell.uvMin.x) * uv.x,
            cell.uvMin.y + (cell.uvMax.y - cell.uvMin.y) * uv.y};
}

// Appends one item's triangles, mapped from its layout space by `map` (to pixels or to the world).
class Tessellator {
public:
    Tessellator(std::vector<UiVertex>& out_, const GlSpriteAtlas& sprites_, const GlFontAtlas& font_)
        : out(out_),
          sprites(sprites_),
          font(font_) {}

    void Item(const UiDrawList::Item& item, const Affine3& map) {
        if (item.color.a <= 0.0f) return;
        itemMap = map;
        color = ToBytes(item.color);
        outline = {};
        outlineEdge = GlFontAtlas::kEdgeValue;
        if (item.text && item.text->outlineWidth > 0.0f) {
            outline = ToBytes(item.text->DrawnOutlineColor(item.color));
            outlineEdge = OutlineEdge(item.text->outlineWidth);
        }
        if (item.image) AddImage(*item.image, item.placement.layoutRect);
        if (item.text) AddText(*item.text, item.placement.layoutRect);
    }

private:
    void AddImage(const wb::Image& image, const Rect& rect) {
        const GlSpriteAtlas::Cell cell = sprites.Find(image.sprite);
        const bool radial =
            image.type == wb::Image::Type::Filled && image.fillMethod == wb::Image::FillMethod::Radial360;
        if (radial) return RadialFill(image, rect, cell);
        const Rect cut = image.FillUvRect();
        if (cut.width <= 0.0f || cut.height <= 0.0f) return;
        const Rect area(rect.x + cut.x * rect.width, rect.y + cut.y * rect.height, cut.width * rect.width,
                        cut.height * rect.height);
        Quad(area, Lerp(cell, cut.min()), Lerp(cell, cut.max()), kImageMode);
    }

    // A fan from the centre through the square's corners that the sweep passes, so the cut is exact for
    // any amount; the swept side is the one Image::FillCovers reports.
    void RadialFill(const wb::Image& image, const Rect& rect, const GlSpriteAtlas::Cell& cell) {
        const float amount = image.clampedFillAmount();
        if (amount <= 0.0f) return;
        if (amount >= 1.0f) return Quad(rect, cell.uvMin, cell.uvMax, kImageMode);
        constexpr float kOriginAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
        constexpr float kCornerAngles[4] = {45.0f, 135.0f, 225.0f, 315.0f};
        const float start = kOriginAngles[Mathf::Clamp(image.fillOrigin, 0, 3)];
        const float sign = image.fillClockwise ? -1.0f : 1.0f;
        const float sweep = amount * 360.0f;
        // Sweep distances at which the edge passes a corner, in order.
        std::array<float, 6> stops{};
        size_t count = 0;
        stops[count++] = 0.0f;
        // At most four corners: kept in order as they are added (std::sort on so few makes g++ 12 see
        // phantom out-of-bounds reads).
        for (const float corner : kCornerAngles) {
            const float at = Mathf::Repeat360(sign * (corner - start));
            if (!(at > 0.0f && at < sweep)) continue;
            size_t slot = count++;
            for (; slot > 1 && stops[slot - 1] > at; --slot) stops[slot] = stops[slot - 1];
            stops[slot] = at;
        }
        stops[count++] = sweep;
        const auto boundary = [&](const float swept) {
            const float radians = (start + sign * swept) * Mathf::Deg2Rad;
            const Vector2 direction(std::cos(radians), std::sin(radians));
            const float reach = 0.5f / std::max(std::fabs(direction.x), std::fabs(direction.y));
            return Vector2(0.5f + direction.x * reach, 0.5f + direction.y * reach);
        };
        const Vector2 centre(0.5f, 0.5f);
        for (size_t i = 0; i + 1 < count; ++i) {
            const Vector2 a = boundary(stops[i]);
            const Vector2 b = boundary(stops[i + 1]);
            for (const Vector2 uv : {centre, a, b}) Vertex(InRect(rect, uv), Lerp(cell, uv), kImageMode);
        }
    }

    void AddText(const wb::Text& text, const Rect& rect) {
        GlTextLayout::Place(font, text.text, rect, static_cast<float>(text.fontSize), text.alignment,
                            text.lineSpacing, [&](const GlFontAtlas::Glyph& glyph, const Rect& quad) {
                                const GlSpriteAtlas::Cell cell = sprites.FontCell(glyph.pixels);
                                Quad(quad, cell.uvMin, cell.uvMax, kGlyphMode);
                            });
    }

    static Vector2 InRect(const Rect& rect, const Vector2 uv) {
        return {rect.x + uv.x * rect.width, rect.y + uv.y * rect.height};
    }

    void Quad(const Rect& area, const Vector2 uvMin, const Vector2 uvMax, const uint8_t mode) {
        const Vector2 p0 = area.min(), p2 = area.max();
        const Vector2 p1(p2.x, p0.y), p3(p0.x, p2.y);
        const Vector2 t0 = uvMin, t2 = uvMax;
        const Vector2 t1(t2.x, t0.y), t3(t0.x, t2.y);
        Vertex(p0, t0, mode);
        Vertex(p1, t1, mode);
        Vertex(p2, t2, mode);
        Vertex(p0, t0, mode);
        Vertex(p2, t2, mode);
        Vertex(p3, t3, mode);
    }

    void Vertex(const Vector2 layoutPoint, const Vector2 uv, const uint8_t mode) {
        const Vector3 p = itemMap.Apply(layoutPoint);
        UiVertex& v = out.emplace_back();
        v.x = p.x;
        v.y = p.y;
        v.z = p.z;
        v.u = uv.x;
        v.v = uv.y;
        v.color = color;
        v.outline = outline;
        v.mode = mode;
        v.outlineEdge = outlineEdge;
    }

    std::vector<UiVertex>& out;
    const GlSpriteAtlas& sprites;
    const GlFontAtlas& font;
    Affine3 itemMap;
    std::array<uint8_t, 4> color{};
    std::array<uint8_t, 4> outline{};
    uint8_t outlineEdge = GlFontAtlas::kEdgeValue;
};

}  // namespace

struct GlUiRenderer::Batches {
    // One vertex buffer and its layout; the CPU copy and the GL buffer only ever grow.
    struct Stream {
        GLuint vertexArray = 0;
        GLuint buffer = 0;
        size_t capacityBytes = 0;
        std::vector<UiVertex> vertices;
    };
    // The world items of one canvas: they share a plane and keep their list order.
    struct WorldRun {
        size_t begin = 0;
        size_t end = 0;
        float distance = 0.0f;
    };

    GlProgram program;
    GLint matrixLocation = -1;
    Stream screen;
    Stream world;
    std::vector<WorldRun> runs;

    explicit Batches(const GlDialect dialect) : program(dialect, "ui", kVertexShader, kFragmentShader) {
        matrixLocation = program.Uniform("uMatrix");
        program.Use();
        glUniform1i(program.Uniform("uAtlas"), 0);
        glUniform1f(program.Uniform("uEdge"), static_cast<float>(GlFontAtlas::kEdgeValue) / 255.0f);
        glUseProgram(0);
        for (Stream* stream : {&screen, &world}) Prepare(*stream);
    }

    ~Batches() {
        for (Stream* stream : {&screen, &world}) {
            if (stream->buffer != 0) glDeleteBuffers(1, &stream->buffer);
            if (stream->vertexArray != 0) glDeleteVertexArrays(1, &stream->vertexArray);
        }
    }

    Batches(const Batches&) = delete;
    Batches& operator=(const Batches&) = delete;

    static void Prepare(Stream& stream) {
        glGenVertexArrays(1, &stream.vertexArray);
        glGenBuffers(1, &stream.buffer);
        glBindVertexArray(stream.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, stream.buffer);
        const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
        const auto at = [](const size_t offset) { return reinterpret_cast<const void*>(offset); };
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, x)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, u)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride, at(offsetof(UiVertex, mode)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, outline)));
        glEnableVertexAttribArray(5);
        glVertexAttribPointer(5, 1, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, outlineEdge)));
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

    // One draw call for everything in the stream.
    void Draw(Stream& stream, const GlMatrix& matrix, const GLuint texture, GlRenderStats& stats) const {
        if (stream.vertices.empty()) return;
        const size_t bytes = stream.vertices.size() * sizeof(UiVertex);
        glBindBuffer(GL_ARRAY_BUFFER, stream.buffer);
        if (bytes > stream.capacityBytes) {
            stream.capacityBytes = std::max(bytes, stream.capacityBytes * 2);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream.capacityBytes), nullptr,
                         GL_DYNAMIC_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), stream.vertices.data());
        glBindBuffer(GL_ARRAY_BUFFER, 0);

        program.Use();
        glUniformMatrix4fv(matrixLocation, 1, GL_FALSE, matrix.data());
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glEnable(GL_BLEND);
        // Premultiplied colour; the framebuffer's alpha is left as the clear made it, as the scene passes
        // leave it, so a page compositing the canvas never sees through the interface.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        glDisable(GL_CULL_FACE);
        glBindVertexArray(stream.vertexArray);
        const auto count = static_cast<GLsizei>(stream.vertices.size());
        glDrawArrays(GL_TRIANGLES, 0, count);
        stats.AddDraw(count / 3);
        glBindVertexArray(0);
    }
};

GlUiRenderer::GlUiRenderer(const GlDialect dialect, const std::string& fontPath) {
    // The font first: a bad file is the player's to fix, and nothing of GL is made before it is known good.
    fontAtlas = std::make_unique<GlFontAtlas>(fontPath);
    spriteAtlas = std::make_unique<GlSpriteAtlas>(fontAtlas.get());
    batches = std::make_unique<Batches>(dialect);
}

GlUiRenderer::~GlUiRenderer() = default;

void GlUiRenderer::DrawWorld(const UiDrawList& list, const GlMatrix& viewProjection,
                             const Vector3 cameraPosition, GlRenderStats& stats) {
    const std::vector<UiDrawList::Item>& items = list.items();
    std::vector<Batches::WorldRun>& runs = batches->runs;
    runs.clear();
    const Canvas* current = nullptr;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i].inWorld) {
            current = nullptr;
            continue;
        }
        if (items[i].canvas != current || runs.empty()) {
            current = items[i].canvas;
            const Vector3 origin = current ? current->worldMatrix().origin : items[i].layoutToWorld.origin;
            runs.push_back({i, i, (origin - cameraPosition).magnitude()});
        }
        runs.back().end = i + 1;
    }
    if (runs.empty()) return;
    // Far to near; canvases at one distance keep their list order.
    std::sort(runs.begin(), runs.end(), [](const Batches::WorldRun& a, const Batches::WorldRun& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.begin < b.begin;
    });

    Batches::Stream& stream = batches->world;
    stream.vertices.clear();
    Tessellator tessellator(stream.vertices, *spriteAtlas, *fontAtlas);
    for (const Batches::WorldRun& run : runs)
        for (size_t i = run.begin; i < run.end; ++i) tessellator.Item(items[i], items[i].layoutToWorld);

    glEnable(GL_DEPTH_TEST);
    // One canvas's items share a plane: without depth writes the later item (a bar's fill) covers the
    // earlier (its background) instead of fighting it.
    glDepthMask(GL_FALSE);
    batches->Draw(stream, viewProjection, spriteAtlas->texture(), stats);
    glDepthMask(GL_TRUE);
}

void GlUiRenderer::DrawScreen(const UiDrawList& list, const int width, const int height,
                              GlRenderStats& stats) {
    if (width <= 0 || height <= 0) return;
    Batches::Stream& stream = batches->screen;
    stream.vertices.clear();
    Tessellator tessellator(stream.vertices, *spriteAtlas, *fontAtlas);
    for (const UiDrawList::Item& item : list.items())
        if (!item.inWorld) tessellator.Item(item, Affine3::identity() * item.placement.toScreen);

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    batches->Draw(stream, GlMatrix::Screen(static_cast<float>(width), static_cast<float>(height)),
                  spriteAtlas->texture(), stats);
}

}  // namespace wb

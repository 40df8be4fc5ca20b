#pragma once

#include <memory>
#include <string>

#include "backends/gl/GlMatrix.h"
#include "backends/gl/GlProgram.h"
#include "backends/gl/GlRenderStats.h"

namespace wb {

class GlSpriteAtlas;
class GlFontAtlas;
class UiDrawList;

// Draws the interface from a UiDrawList: images (plain, sprite, filled) and texts from the font atlas.
// World items are drawn inside the scene pass, screen items over the finished 3D image.
//
// Sprites and glyphs share one texture, so each pass is a single draw call: every item of the pass goes
// into one vertex buffer in drawing order. The buffers are kept and only grow, so steady frames do not
// allocate.
class GlUiRenderer {
public:
    // `fontPath` is the TrueType file the atlas is rasterised from at start. A missing or unreadable file
    // throws std::runtime_error naming it, before any GL object is made.
    GlUiRenderer(GlDialect dialect, const std::string& fontPath);
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    // Inside the scene pass, after the opaque geometry: depth-tested, no depth writes, blended, both faces,
    // world canvases far to near from `cameraPosition`. Leaves depth writes on, blending on with the
    // premultiplied function and face culling off.
    void DrawWorld(const UiDrawList& list, const GlMatrix& viewProjection, Vector3 cameraPosition,
                   GlRenderStats& stats);
    // Over the finished image, in list order, for a framebuffer of width × height pixels (the engine's
    // screen, which the canvases lay out for). Sets the viewport; leaves the depth test off and blending on.
    void DrawScreen(const UiDrawList& list, int width, int height, GlRenderStats& stats);

    // The sprite images by name, shared with the scene pass for SpriteRenderers.
    const GlSpriteAtlas& sprites() const { return *spriteAtlas; }
    const GlFontAtlas& font() const { return *fontAtlas; }

private:
    std::unique_ptr<GlSpriteAtlas> spriteAtlas;
    std::unique_ptr<GlFontAtlas> fontAtlas;
    // The batching state and GL objects live in the source file's private parts.
    struct Batches;
    std::unique_ptr<Batches> batches;
};

}  // namespace wb

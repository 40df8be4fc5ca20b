#pragma once

#include <memory>
#include <string>

#include "backends/gl/GlProgram.h"
#include "backends/gl/GlRenderStats.h"
#include "platform/render/RenderedFrame.h"

namespace wb {

class Scene;
class GlUiRenderer;
struct GlSceneView;

// Draws a scene: the main camera's view of every renderer, sprite, line, particle effect and blob shadow,
// the world-space interface inside it, then the screen interface over it. Reads only the engine's
// presentation data. Needs a current GL context of `dialect` for its whole life.
class GlRenderer {
public:
    GlRenderer(GlDialect dialect, const std::string& fontPath);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // One frame into the bound framebuffer of width × height pixels. Cameras with after-render hooks get the
    // finished image.
    void Render(Scene& scene, int width, int height);
    // From now on the 3D scene (and the world-space interface inside it) is drawn into an off-screen,
    // multisampled target of `scale` × the frame's size, in (0, 1], and stretched over the framebuffer;
    // the screen interface is then drawn over it at full size, so texts and buttons stay sharp. The web
    // page sets it every frame from its render budget, and so needs neither depth nor multisampling in its
    // own framebuffer. The desktop game never sets it and draws straight into its framebuffer.
    void SetSceneScale(float scale);
    const GlRenderStats& stats() const { return lastStats; }
    // The bound framebuffer's pixels, rows from the bottom up.
    static RenderedFrame ReadPixels(int width, int height);

private:
    struct SceneBatches;
    // Gathers the frame's renderers, shadows and particles into the passes.
    void Collect(const Scene& scene, const GlSceneView& view);

    struct SceneTarget;
    // Binds the scene's target, made (again) at width × height when its size changes.
    void BeginSceneTarget(int width, int height);
    // Resolves it and stretches it over `framebuffer` (width × height), which is then bound.
    void PresentSceneTarget(GLuint framebuffer, int width, int height);

    std::unique_ptr<SceneBatches> scenePass;
    // Where the scene is drawn at `sceneScale`; null while the scene goes straight into the framebuffer.
    std::unique_ptr<SceneTarget> sceneTarget;
    float sceneScale = 1.0f;
    std::unique_ptr<GlUiRenderer> ui;
    GlRenderStats lastStats;
    GlDialect dialect = GlDialect::Desktop33;
};

}  // namespace wb

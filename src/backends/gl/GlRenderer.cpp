#include "backends/gl/GlRenderer.h"

#include "backends/gl/GlFramebuffer.h"
#include "backends/gl/GlLinePass.h"
#include "backends/gl/GlMaterialValues.h"
#include "backends/gl/GlMeshPass.h"
#include "backends/gl/GlParticlePass.h"
#include "backends/gl/GlSceneView.h"
#include "backends/gl/GlShadowPass.h"
#include "backends/gl/GlSpriteAtlas.h"
#include "backends/gl/GlSpritePass.h"
#include "backends/gl/GlUiRenderer.h"
#include "backends/gl/GlUnitQuad.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wb {

// Everything the scene pass keeps from frame to frame: the passes with their GL objects, and the buffers
// the scene is collected into, so a steady frame allocates nothing.
struct GlRenderer::SceneBatches {
    explicit SceneBatches(const GlDialect dialect)
        : meshes(dialect),
          shadows(dialect, quad),
          particles(dialect, quad),
          sprites(dialect, quad),
          lines(dialect) {}

    GlUnitQuad quad;
    GlMeshPass meshes;
    GlShadowPass shadows;
    GlParticlePass particles;
    GlSpritePass sprites;
    GlLinePass lines;
    std::vector<Renderer*> renderers;
    std::vector<BlobShadow*> blobShadows;
    std::vector<ParticleEffect*> effects;
    UiDrawList uiList;
    // Handed to the interface renderer when the scene has no event system.
    UiDrawList noUi;
};

// The scene's own images when it is drawn at a scale: multisampled where it is drawn, and resolved into a
// plain image of the same size, which alone may be stretched (a multisampled image blits only 1:1).
struct GlRenderer::SceneTarget {
    // The samples a WebGL2 context gives by default, and the look of the desktop window.
    static constexpr int kSamples = 4;

    std::unique_ptr<GlFramebuffer> drawn;
    std::unique_ptr<GlFramebuffer> resolved;
};

namespace {

const Material* FirstMaterial(const Renderer& renderer) {
    return renderer.sharedMaterials.empty() ? nullptr : renderer.sharedMaterials.front().get();
}

}  // namespace

GlRenderer::GlRenderer(const GlDialect dialect_, const std::string& fontPath)
    : scenePass(std::make_unique<SceneBatches>(dialect_)),
      ui(std::make_unique<GlUiRenderer>(dialect_, fontPath)),
      dialect(dialect_) {}

GlRenderer::~GlRenderer() = default;

void GlRenderer::SetSceneScale(const float scale) {
    sceneScale = std::clamp(scale, 0.05f, 1.0f);
    if (!sceneTarget) sceneTarget = std::make_unique<SceneTarget>();
}

void GlRenderer::BeginSceneTarget(const int width, const int height) {
    SceneTarget& target = *sceneTarget;
    if (!target.drawn || target.drawn->width() != width || target.drawn->height() != height) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        target.drawn = std::make_unique<GlFramebuffer>(width, height, std::min(SceneTarget::kSamples, most));
        target.resolved = std::make_unique<GlFramebuffer>(width, height, 1, false);
    }
    target.drawn->Bind();
}

void GlRenderer::PresentSceneTarget(const GLuint framebuffer, const int width, const int height) {
    const SceneTarget& target = *sceneTarget;
    const int sceneWidth = target.drawn->width();
    const int sceneHeight = target.drawn->height();
    // Blits obey the scissor and the colour mask.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.drawn->id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.resolved->id());
    glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, sceneWidth, sceneHeight, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.resolved->id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void GlRenderer::Render(Scene& scene, const int width, const int height) {
    lastStats = {};
    SceneBatches& pass = *scenePass;
    Camera* const camera = Camera::main(scene);

    // The caller's framebuffer, which the scene's own target is presented into.
    GLint framebuffer = 0;
    const bool scaled = sceneTarget != nullptr && camera != nullptr;
    int sceneWidth = width;
    int sceneHeight = height;
    if (scaled) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * sceneScale)));
        sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * sceneScale)));
        BeginSceneTarget(sceneWidth, sceneHeight);
    }
    lastStats.sceneWidth = sceneWidth;
    lastStats.sceneHeight = sceneHeight;

    glViewport(0, 0, sceneWidth, sceneHeight);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // glClear honours the depth mask: a pass that left it off would leave last frame's depth behind.
    glDepthMask(GL_TRUE);
    const Color sky = camera != nullptr ? camera->backgroundColor : Color::black();
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const UiDrawList* uiList = &pass.noUi;
    if (const EventSystem* events = scene.FindObjectOfType<EventSystem>()) {
        pass.uiList.Build(*events);
        uiList = &pass.uiList;
    }

    if (camera != nullptr) {
        // The full frame's shape: a scene drawn smaller is the same picture.
        const GlSceneView view = GlSceneView::From(*camera, width, height);
        Collect(scene, view);
        pass.meshes.DrawOpaque(view, lastStats);
        pass.shadows.Draw(view, lastStats);
        pass.sprites.Draw(view, ui->sprites().texture(), lastStats);
        pass.meshes.DrawTranslucent(view, lastStats);
        pass.lines.Draw(view, lastStats);
        pass.particles.Draw(view, lastStats);
        // Last of the scene: the world interface writes no depth, so anything blended after it (a marker
        // sprite on the ground, a spark) would paint over a health bar standing in front of it. A scene
        // drawn smaller gets it after being stretched, at the frame's size, so its labels stay as sharp as
        // the screen's; there it is tested against no depth, which a bar held over an actor never needs.
        if (scaled) {
            PresentSceneTarget(static_cast<GLuint>(framebuffer), width, height);
            glViewport(0, 0, width, height);
        }
        ui->DrawWorld(*uiList, view.viewProjection, view.cameraPosition, lastStats);
    }
    ui->DrawScreen(*uiList, width, height, lastStats);
    // Leave the state a following clear relies on.
    glDepthMask(GL_TRUE);

    if (camera != nullptr && camera->hasAfterRenderHooks()) camera->DeliverFrame(ReadPixels(width, height));
}

void GlRenderer::Collect(const Scene& scene, const GlSceneView& view) {
    SceneBatches& pass = *scenePass;
    pass.meshes.Begin();
    pass.shadows.Begin();
    pass.particles.Begin();
    pass.sprites.Begin();
    pass.lines.Begin();

    scene.CollectObjectsOfType(pass.renderers);
    for (const Renderer* renderer : pass.renderers) {
        if (!renderer->isActiveAndEnabled()) continue;
        const GlMaterialValues look = GlMaterialValues::From(FirstMaterial(*renderer));
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(renderer)) {
            pass.sprites.Add(*sprite, GlMatrix::LocalToWorld(sprite->transform()), look.color, ui->sprites());
        } else if (const auto* line = dynamic_cast<const LineRenderer*>(renderer)) {
            const GlMatrix world =
                line->useWorldSpace ? GlMatrix::Identity() : GlMatrix::LocalToWorld(line->transform());
            pass.lines.Add(*line, world, look.color, view);
        } else if (renderer->mesh != nullptr) {
            // A renderer without a mesh (a particle effect's tint) draws nothing itself.
            pass.meshes.Add(renderer->mesh, GlMatrix::LocalToWorld(renderer->transform()), look);
        }
    }

    scene.CollectObjectsOfType(pass.blobShadows);
    for (const BlobShadow* shadow : pass.blobShadows) {
        if (!shadow->isActiveAndEnabled()) continue;
        const Transform& at = shadow->transform();
        pass.shadows.Add(at.position(), shadow->radius * at.lossyScale().x, shadow->opacity);
    }

    scene.CollectObjectsOfType(pass.effects);
    for (const ParticleEffect* effect : pass.effects) {
        if (effect->particleCount() == 0) continue;
        const Renderer* tint = effect->gameObject().GetComponent<Renderer>();
        const Color color =
            tint != nullptr ? GlMaterialValues::From(FirstMaterial(*tint)).color : Color::white();
        pass.particles.Add(*effect, color);
    }
}

RenderedFrame GlRenderer::ReadPixels(const int width, const int height) {
    RenderedFrame frame;
    frame.width = width;
    frame.height = height;
    frame.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
    return frame;
}

}  // namespace wb

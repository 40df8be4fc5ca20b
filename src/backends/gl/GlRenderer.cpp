#include "backends/gl/GlRenderer.h"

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

void GlRenderer::Render(Scene& scene, const int width, const int height) {
    lastStats = {};
    SceneBatches& pass = *scenePass;
    Camera* const camera = Camera::main(scene);

    glViewport(0, 0, width, height);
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
        const GlSceneView view = GlSceneView::From(*camera, width, height);
        Collect(scene, view);
        pass.meshes.DrawOpaque(view, lastStats);
        pass.shadows.Draw(view, lastStats);
        pass.sprites.Draw(view, ui->sprites().texture(), lastStats);
        pass.meshes.DrawTranslucent(view, lastStats);
        pass.lines.Draw(view, lastStats);
        pass.particles.Draw(view, lastStats);
        // Last of the scene: the world interface writes no depth, so anything blended after it (a marker
        // sprite on the ground, a spark) would paint over a health bar standing in front of it.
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

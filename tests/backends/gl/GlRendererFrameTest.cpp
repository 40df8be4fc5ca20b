#include "backends/gl/GlRendererFixture.h"

#include "platform/render/BlobShadow.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

#include <vector>

namespace wb {
namespace {

using test::ChannelDistance;
using test::GlPixel;
using test::TestMeshes;

class GlRendererFrame : public test::GlRendererFixture {};

// A camera with after-render hooks gets the finished image: the framebuffer's size and its pixels.
TEST_F(GlRendererFrame, AfterRenderHooksGetTheFinishedFrame) {
    constexpr int kWidth = 40;
    constexpr int kHeight = 24;
    test::GlTestContext wide(kWidth, kHeight);
    ASSERT_TRUE(wide.ok());
    GlRenderer own(GlDialect::Desktop33, GlFontAtlas::InstalledFontPath());
    Camera& camera = AddCamera({0, 0, -5}, {0, 0, 0});
    AddModel(TestMeshes::Cube(1.0f, Color::red()), {0, 0, 0});
    std::vector<RenderedFrame> frames;
    camera.AddAfterRenderHook([&frames](const RenderedFrame& frame) { frames.push_back(frame); });

    own.Render(*t.scene, kWidth, kHeight);
    ASSERT_EQ(frames.size(), 1u);
    const RenderedFrame& frame = frames.front();
    EXPECT_EQ(frame.width, kWidth);
    EXPECT_EQ(frame.height, kHeight);
    EXPECT_EQ(frame.rgba, wide.ReadAll());
    const GlPixel corner{frame.rgba[0], frame.rgba[1], frame.rgba[2], frame.rgba[3]};
    EXPECT_LE(ChannelDistance(corner, test::ToPixel(kSky)), 1);
}

// Without a main camera there is nothing to see: the frame is black, and models draw nothing.
TEST_F(GlRendererFrame, NoMainCameraClearsToBlack) {
    Camera& camera = AddCamera({0, 0, -5}, {0, 0, 0});
    camera.gameObject().tag = "Untagged";
    AddModel(TestMeshes::Cube(1.0f, Color::red()), {0, 0, 0});
    EXPECT_EQ(Render().drawCalls, 0);
    EXPECT_EQ(Centre(), (GlPixel{0, 0, 0, 255}));
}

// The screen interface is drawn last, over the 3D image.
TEST_F(GlRendererFrame, ScreenInterfaceCoversTheScene) {
    t.engine.screen().width = kSize;
    t.engine.screen().height = kSize;
    AddCamera({0, 0, -5}, {0, 0, 0});
    AddModel(TestMeshes::Cube(1.0f, Color::red()), {0, 0, 0});
    UiFactory::CreateEventSystem(*t.scene);
    Canvas& canvas = UiFactory::CreateCanvas(*t.scene);
    Image& cover = UiFactory::CreateImage(canvas.rectTransform(), "cover", Color{0, 0, 1, 1});
    cover.rectTransform().StretchToParent();
    Render();
    EXPECT_LE(ChannelDistance(Centre(), GlPixel{0, 0, 255, 255}), 1);
    cover.gameObject().SetActive(false);
    Render();
    EXPECT_GT(Centre().r, 120) << "the cube again";
}

// On the page the scene may be drawn smaller and stretched over the frame: the same picture, softer. The
// screen interface is drawn after that at the frame's own size, so its edges stay exact to the pixel.
TEST_F(GlRendererFrame, AScaledSceneIsStretchedUnderAnInterfaceAtFullSize) {
    t.engine.screen().width = kSize;
    t.engine.screen().height = kSize;
    AddCamera({0, 0, -5}, {0, 0, 0});
    AddModel(TestMeshes::Cube(1.0f, Color::red()), {0, 0, 0});
    UiFactory::CreateEventSystem(*t.scene);
    Canvas& canvas = UiFactory::CreateCanvas(*t.scene);
    Image& half = UiFactory::CreateImage(canvas.rectTransform(), "left half", Color::white());
    half.rectTransform().SetAnchors({0, 0}, {0.5f, 1});
    half.rectTransform().SetOffsets({0, 0}, {0, 0});
    // On the desktop's GL and on OpenGL ES, whose blits (like WebGL2's) need matching formats.
    test::GlTestContext es(kSize, kSize, GlDialect::Es30);
    ASSERT_TRUE(es.ok());
    for (test::GlTestContext* context : {&ctx, &es}) {
        SCOPED_TRACE(context == &es ? "OpenGL ES" : "OpenGL");
        context->MakeCurrent();
        const auto redColumns = [&](const int row) {
            std::vector<int> columns;
            for (int x = 0; x < kSize; ++x)
                if (context->Pixel(x, row).r > 160 && context->Pixel(x, row).g < 100) columns.push_back(x);
            return columns;
        };

        GlRenderer own(context->glDialect(), GlFontAtlas::InstalledFontPath());
        own.Render(*t.scene, kSize, kSize);
        EXPECT_EQ(own.stats().sceneWidth, kSize);
        const std::vector<int> fullSize = redColumns(kSize / 2);
        ASSERT_FALSE(fullSize.empty());

        own.SetSceneScale(0.25f);
        own.Render(*t.scene, kSize, kSize);
        EXPECT_EQ(own.stats().sceneWidth, kSize / 4);
        EXPECT_EQ(own.stats().sceneHeight, kSize / 4);
        const std::vector<int> scaled = redColumns(kSize / 2);
        ASSERT_FALSE(scaled.empty());
        EXPECT_NEAR(scaled.back(), fullSize.back(), 2) << "the cube where it was";
        // The interface's edge, over the cube and over the sky: white, then the scene at once.
        for (const int row : {kSize / 2, kSize - 4}) {
            SCOPED_TRACE(row);
            EXPECT_EQ(context->Pixel(kSize / 2 - 1, row), (GlPixel{255, 255, 255, 255}));
            EXPECT_LT(context->Pixel(kSize / 2, row).b, 250);
        }
        EXPECT_LE(ChannelDistance(context->Pixel(kSize / 2, kSize - 4), test::ToPixel(kSky)), 1);
        EXPECT_EQ(scaled.front(), kSize / 2) << "red from the interface's edge on";
    }
    ctx.MakeCurrent();
}

// A world-space label or bar over a scene drawn smaller is drawn at the frame's own size, after the scene
// is stretched: its edge stays exact to the pixel, as the screen interface's does.
TEST_F(GlRendererFrame, WorldInterfaceOverAScaledSceneStaysSharp) {
    t.engine.screen().width = kSize;
    t.engine.screen().height = kSize;
    AddCamera({0, 0, -5}, {0, 0, 0});
    UiFactory::CreateEventSystem(*t.scene);
    Canvas& world = UiFactory::CreateWorldCanvas(*t.scene, nullptr, {200, 200}, 100);
    Image& half = UiFactory::CreateImage(world.rectTransform(), "left half", Color::white());
    half.rectTransform().SetAnchors({0, 0}, {0.5f, 1});
    half.rectTransform().SetOffsets({0, 0}, {0, 0});
    const GlPixel sky = test::ToPixel(kSky);
    // Columns of the middle row that are neither the label's white nor the sky: its blurred edge.
    const auto blurred = [&] {
        int columns = 0;
        for (int x = 0; x < kSize; ++x) {
            const GlPixel p = ctx.Pixel(x, kSize / 2);
            columns += ChannelDistance(p, GlPixel{255, 255, 255, 255}) > 2 && ChannelDistance(p, sky) > 2;
        }
        return columns;
    };
    GlRenderer own(ctx.glDialect(), GlFontAtlas::InstalledFontPath());
    own.Render(*t.scene, kSize, kSize);
    const int atFullSize = blurred();
    own.SetSceneScale(0.25f);
    own.Render(*t.scene, kSize, kSize);
    EXPECT_EQ(own.stats().sceneWidth, kSize / 4);
    EXPECT_LE(blurred(), atFullSize);
    EXPECT_LE(blurred(), 1);
}

// An end panel dims the whole scene, a health bar standing in it included: world canvases are part of the
// scene, drawn before any screen canvas whatever the order they were made in or their sorting orders.
TEST_F(GlRendererFrame, ScreenPanelsCoverWorldCanvases) {
    struct Case {
        const char* what;
        bool panelFirst;
        int barSortingOrder;
    };
    for (const Case c : {Case{"bar made first", false, 0}, Case{"panel made first", true, 0},
                         Case{"bar sorted above the panel", false, 10}}) {
        SCOPED_TRACE(c.what);
        test::TestScene s;
        s.engine.screen().width = kSize;
        s.engine.screen().height = kSize;
        AddCameraTo(*s.scene, {0, 0, -5}, {0, 0, 0});
        UiFactory::CreateEventSystem(*s.scene);
        const auto panel = [&] {
            Canvas& screen = UiFactory::CreateCanvas(*s.scene);
            UiFactory::CreateImage(screen.rectTransform(), "dim", Color{0, 0, 0, 0.75f})
                .rectTransform()
                .StretchToParent();
        };
        if (c.panelFirst) panel();
        Canvas& world = UiFactory::CreateWorldCanvas(*s.scene, nullptr, {200, 200}, 100);
        world.sortingOrder = c.barSortingOrder;
        UiFactory::CreateImage(world.rectTransform(), "bar", Color{0, 1, 0, 1})
            .rectTransform()
            .StretchToParent();
        if (!c.panelFirst) panel();
        RenderScene(*s.scene);
        EXPECT_LE(ChannelDistance(Centre(), GlPixel{0, 64, 0, 255}), 2) << "the bar, dimmed by the panel";
    }
}

// A world-space bar (a health bar over an actor) writes no depth, so it is drawn after everything blended
// in the scene: a ground marker behind it must not paint over it.
TEST_F(GlRendererFrame, WorldInterfaceStaysOverBlendedThingsBehindIt) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    SpriteRenderer& marker = t.scene->CreateGameObject("marker").AddComponent<SpriteRenderer>();
    marker.transform().SetPosition({0, 0, 2});
    marker.size = {4, 4};
    marker.color = Color{1, 0, 0, 0.8f};
    UiFactory::CreateEventSystem(*t.scene);
    Canvas& canvas = UiFactory::CreateWorldCanvas(*t.scene, nullptr, {200, 200}, 100);
    UiFactory::CreateImage(canvas.rectTransform(), "bar", Color{0, 1, 0, 1})
        .rectTransform()
        .StretchToParent();
    Render();
    EXPECT_LE(ChannelDistance(Centre(), GlPixel{0, 255, 0, 255}), 1);
}

// The same shaders serve OpenGL ES 3 (and WebGL2) with only their #version line changed: a scene with
// every pass renders the same image there.
TEST_F(GlRendererFrame, OpenGlEsRendersTheSameImage) {
    AddCamera({0, 4, -6}, {0, 0, 0});
    AddModel(TestMeshes::Card(6.0f, {0, 0, -1}, Color{0.4f, 0.8f, 0.4f}), {0, 0, 0})
        .transform()
        .SetEulerAngles({90, 0, 0});
    Renderer& hero = AddModel(TestMeshes::Sphere(0.8f, Color{0.9f, 0.5f, 0.2f}), {0, 1, 0}, [](Material& m) {
        m.SetFloat("_Outline", 0.08f);
        m.SetColor("_OutlineColor", Color{0.1f, 0.1f, 0.2f});
        m.SetColor("_EmissionColor", Color{0.1f, 0.0f, 0.0f});
        m.SetColor("_RimColor", Color{0.9f, 1.0f, 1.0f, 0.8f});
    });
    hero.gameObject().AddComponent<BlobShadow>();
    AddModel(TestMeshes::Cube(0.5f, Color::white()), {1.5f, 0.5f, 0}, [](Material& m) {
        m.SetColor("_Color", Color{0.2f, 0.4f, 1.0f, 0.5f});
    });
    ParticleEffect& sparks = t.scene->CreateGameObject("sparks").AddComponent<ParticleEffect>();
    sparks.transform().SetPosition({-1.5f, 1, 0});
    sparks.burstCount = 20;
    sparks.shapeAngle = 180.0f;
    sparks.startSpeed = 1.0f;
    sparks.Simulate(0.3f);
    ASSERT_GT(sparks.particleCount(), 0);

    Render();
    const std::vector<uint8_t> desktop = ctx.ReadAll();
    EXPECT_EQ(test::GlTestContext::LastError(), static_cast<GLenum>(GL_NO_ERROR));

    test::GlTestContext es(kSize, kSize, GlDialect::Es30);
    if (!es.ok()) GTEST_SKIP() << "no OpenGL ES context here";
    GlRenderer esRenderer(GlDialect::Es30, GlFontAtlas::InstalledFontPath());
    esRenderer.Render(*t.scene, kSize, kSize);
    const std::vector<uint8_t> gles = es.ReadAll();
    EXPECT_EQ(test::GlTestContext::LastError(), static_cast<GLenum>(GL_NO_ERROR)) << "only calls ES 3.0 has";
    ASSERT_EQ(gles.size(), desktop.size());
    int worst = 0;
    for (size_t i = 0; i < gles.size(); ++i) worst = std::max(worst, std::abs(gles[i] - desktop[i]));
    EXPECT_LE(worst, 1);
}

}  // namespace
}  // namespace wb

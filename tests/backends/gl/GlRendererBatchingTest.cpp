#include "backends/gl/GlRendererFixture.h"

#include <optional>

namespace wb {
namespace {

using test::ChannelDistance;
using test::GlPixel;
using test::TestMeshes;

class GlRendererBatching : public test::GlRendererFixture {};

// Draw calls follow the distinct meshes and the passes they need (opaque, outline hull, translucent), never
// the number of instances; the triangles count every instance.
TEST_F(GlRendererBatching, DrawCallsGrowWithMeshesAndPassesNotWithInstances) {
    struct Case {
        const char* name;
        int cubes;
        int outlinedCubes;
        int translucentCubes;
        int spheres;
        int drawCalls;
    };
    const Case cases[] = {
        {"one cube", 1, 0, 0, 0, 1},
        {"three hundred cubes", 300, 0, 0, 0, 1},
        {"a thousand cubes", 1000, 0, 0, 0, 1},
        {"cubes and spheres", 300, 0, 0, 300, 2},
        {"outlined cubes add a hull draw", 0, 300, 0, 0, 2},
        {"translucent cubes add a blended draw, and lose their outline", 0, 0, 300, 0, 1},
        {"every pass of one mesh, and a second mesh", 200, 50, 50, 100, 4},
    };
    const auto cube = TestMeshes::Cube(0.2f, Color::white());
    const auto sphere = TestMeshes::Sphere(0.2f, Color::white());
    const long long cubeTriangles = static_cast<long long>(cube->indices.size() / 3);
    const long long sphereTriangles = static_cast<long long>(sphere->indices.size() / 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestScene scene;
        AddCameraTo(*scene.scene, {0, 10, -20}, {0, 0, 0});
        int placed = 0;
        const auto place = [&](const std::shared_ptr<const Mesh>& mesh, const int count,
                               const std::function<void(Material&)>& look) {
            for (int i = 0; i < count; ++i, ++placed)
                AddModelTo(*scene.scene, mesh,
                           {static_cast<float>(placed % 40) - 20.0f, 0, placed / 40 * 0.5f}, look);
        };
        place(cube, c.cubes, {});
        place(cube, c.outlinedCubes, [](Material& m) { m.SetFloat("_Outline", 0.05f); });
        place(cube, c.translucentCubes, [](Material& m) {
            m.SetColor("_Color", Color{1, 1, 1, 0.5f});
            m.SetFloat("_Outline", 0.05f);
        });
        place(sphere, c.spheres, {});

        const long long triangles = (c.cubes + 2 * c.outlinedCubes + c.translucentCubes) * cubeTriangles +
                                    c.spheres * sphereTriangles;
        for (int frame = 0; frame < 2; ++frame) {
            SCOPED_TRACE(frame == 0 ? "first frame" : "next frame: the stats start again");
            const GlRenderStats& stats = RenderScene(*scene.scene);
            EXPECT_EQ(stats.drawCalls, c.drawCalls);
            EXPECT_EQ(stats.triangles, triangles);
        }
    }
}

// Only active, enabled renderers with a mesh draw; a switched-off model leaves the sky.
TEST_F(GlRendererBatching, HiddenRenderersDrawNothing) {
    struct Case {
        const char* name;
        std::function<void(Renderer&)> hide;
    };
    const Case cases[] = {
        {"renderer disabled", [](Renderer& r) { r.SetEnabled(false); }},
        {"object inactive", [](Renderer& r) { r.gameObject().SetActive(false); }},
        {"parent inactive",
         [](Renderer& r) {
             GameObject& parent = r.gameObject().scene().CreateGameObject("parent");
             r.transform().SetParent(&parent.transform());
             parent.SetActive(false);
         }},
        {"no mesh", [](Renderer& r) { r.mesh = nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestScene scene;
        AddCameraTo(*scene.scene, {0, 0, -5}, {0, 0, 0});
        Renderer& model = AddModelTo(*scene.scene, TestMeshes::Cube(1.0f, Color::red()), {0, 0, 0});
        c.hide(model);
        EXPECT_EQ(RenderScene(*scene.scene).drawCalls, 0);
        EXPECT_LE(ChannelDistance(Centre(), test::ToPixel(kSky)), 1);
    }
}

// The upload cache is keyed by the mesh's address. When a mesh is freed and a new one is built at the same
// address, the new one must be drawn, not the stale copy of the old.
TEST_F(GlRendererBatching, ANewMeshAtAFreedMeshsAddressIsUploadedAgain) {
    // One place for a mesh, kept alive by the deleters themselves: the scene may free its last mesh after
    // this test's locals are gone.
    const auto slot = std::make_shared<std::optional<Mesh>>();
    const auto placeAtSlot = [slot](const std::shared_ptr<const Mesh>& built) {
        slot->emplace(*built);
        return std::shared_ptr<const Mesh>(&**slot, [slot](const Mesh*) { slot->reset(); });
    };
    AddCamera({0, 0, -5}, {0, 0, 0});
    Renderer& model = AddModel(placeAtSlot(TestMeshes::Cube(1.0f, Color::red())), {0, 0, 0});
    const Mesh* firstAddress = model.mesh.get();
    Render();
    EXPECT_GT(Centre().r, Centre().g + 60);

    model.mesh = nullptr;
    ASSERT_FALSE(slot->has_value()) << "the red mesh is freed";
    model.mesh = placeAtSlot(TestMeshes::Cube(1.0f, Color{0.1f, 0.9f, 0.1f}));
    ASSERT_EQ(model.mesh.get(), firstAddress);
    Render();
    EXPECT_GT(Centre().g, Centre().r + 60);
}

// A model whose "_Color" alpha is below 1 is blended over what lies behind it.
TEST_F(GlRendererBatching, TranslucentModelsBlendWithWhatIsBehind) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    AddModel(TestMeshes::Card(3.0f, {0, 0, -1}, Color{0.9f, 0.1f, 0.1f}), {0, 0, 3});
    Renderer& glass = AddModel(TestMeshes::Cube(1.0f, Color::white()), {0, 0, 0}, [](Material& m) {
        m.SetColor("_Color", Color{0.1f, 0.1f, 0.9f, 1.0f});
    });
    Render();
    const GlPixel solid = Centre();
    EXPECT_LT(solid.r, 40) << "opaque blue hides the red wall";
    glass.sharedMaterial()->SetColor("_Color", Color{0.1f, 0.1f, 0.9f, 0.5f});
    Render();
    const GlPixel blended = Centre();
    EXPECT_GT(blended.r, 60) << "the wall shows through";
    EXPECT_GT(blended.b, 60) << "tinted by the glass";
    EXPECT_LT(blended.b, solid.b);
}

}  // namespace
}  // namespace wb

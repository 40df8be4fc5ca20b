#include "backends/gl/GlRendererFixture.h"

#include "content/models/MeshBuilder.h"

#include <optional>

namespace wb {
namespace {

using test::ChannelDistance;
using test::GlPixel;
using test::TestMeshes;

constexpr Color kRed{0.9f, 0.1f, 0.1f};
constexpr Color kBlue{0.1f, 0.1f, 0.9f};

bool ReadsRed(const GlPixel p) { return p.r > p.g + 60 && p.r > p.b + 60; }

class GlRendererShading : public test::GlRendererFixture {};

TEST_F(GlRendererShading, ACubeShowsItsColourAndTheSkyAroundIt) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    AddModel(TestMeshes::Cube(1.0f, kRed), {0, 0, 0});
    Render();
    const GlPixel centre = Centre();
    EXPECT_TRUE(ReadsRed(centre)) << centre.r << " " << centre.g << " " << centre.b;
    EXPECT_GT(centre.r, 120);
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{62, 1}, std::pair{1, 62}, std::pair{62, 62}})
        EXPECT_LE(ChannelDistance(ctx.Pixel(x, y), test::ToPixel(kSky)), 1) << x << "," << y;
    EXPECT_EQ(255, centre.a) << "the frame stays opaque";
}

// The game's left-handed meshes wound counter-clockwise from outside are front faces for OpenGL once the
// view flips z: with back faces culled, the side facing the camera shows and the other side is gone. The
// model builder's shapes follow the same rule.
TEST_F(GlRendererShading, BackFacesAreCulledAndFrontFacesDrawn) {
    struct Case {
        const char* name;
        std::shared_ptr<const Mesh> mesh;
        Vector3 eye;
        bool drawn;
    };
    const Case cases[] = {
        {"card facing the camera", TestMeshes::Card(1.0f, {0, 0, -1}, kRed), {0, 0, -5}, true},
        {"card facing away", TestMeshes::Card(1.0f, {0, 0, 1}, kRed), {0, 0, -5}, false},
        // Were front faces culled instead, the inside of the blue far face would show.
        {"cube: its near face, not the inside of the far one",
         TestMeshes::Cube(1.0f, {kRed, kBlue, kBlue, kBlue, kBlue, kBlue}),
         {0, 0, -5},
         true},
        {"builder disc seen from above",
         MeshBuilder().Disc({}, 1.0f, kRed).Build("disc"),
         {0, 5, -0.5f},
         true},
        {"builder disc seen from below",
         MeshBuilder().Disc({}, 1.0f, kRed).Build("disc"),
         {0, -5, -0.5f},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene per case: the renderer sees only this case's camera and model.
        test::TestScene fresh;
        AddCameraTo(*fresh.scene, c.eye, {0, 0, 0});
        AddModelTo(*fresh.scene, c.mesh, {0, 0, 0});
        RenderScene(*fresh.scene);
        const GlPixel centre = Centre();
        if (c.drawn) {
            EXPECT_TRUE(ReadsRed(centre)) << centre.r << " " << centre.g << " " << centre.b;
        } else {
            EXPECT_LE(ChannelDistance(centre, test::ToPixel(kSky)), 1);
        }
    }
}

// "_HSV_S" moves the HSV saturation; below zero it also lifts the colour toward "_Color" and out of the
// light, so -1 with white is the plain white flash silhouette.
TEST_F(GlRendererShading, SaturationOffsetFlashesWhiteAtMinusOne) {
    struct Case {
        const char* name;
        Color vertexColor;
        float hsvS;
        std::function<void(GlPixel authored, GlPixel shifted)> check;
    };
    const Case cases[] = {
        {"zero leaves the model as authored", kRed, 0.0f,
         [](const GlPixel authored, const GlPixel shifted) { EXPECT_EQ(authored, shifted); }},
        {"minus one is a white silhouette", kRed, -1.0f,
         [](GlPixel, const GlPixel shifted) {
             EXPECT_EQ(shifted, (GlPixel{255, 255, 255, 255}));
         }},
        {"minus a half is on its way to white", kRed, -0.5f,
         [](const GlPixel authored, const GlPixel shifted) {
             EXPECT_GT(shifted.g, authored.g + 40);
             EXPECT_LT(shifted.g, 245);
             EXPECT_GE(shifted.r, authored.r);
         }},
        {"plus saturates a pale colour", Color{0.9f, 0.6f, 0.6f}, 1.0f,
         [](const GlPixel authored, const GlPixel shifted) {
             EXPECT_LT(shifted.g, authored.g - 40);
             EXPECT_NEAR(shifted.r, authored.r, 2) << "value is kept";
         }},
    };
    AddCamera({0, 0, -5}, {0, 0, 0});
    Renderer& model = AddModel(TestMeshes::Cube(1.0f, kRed), {0, 0, 0},
                               [](Material& m) { m.SetColor("_Color", Color::white()); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.mesh = TestMeshes::Cube(1.0f, c.vertexColor);
        model.sharedMaterial()->SetFloat("_HSV_S", 0.0f);
        Render();
        const GlPixel authored = Centre();
        model.sharedMaterial()->SetFloat("_HSV_S", c.hsvS);
        Render();
        c.check(authored, Centre());
    }
}

// The outline is a rim of the outline colour just beyond the model's silhouette, its width in world units
// whatever the object's scale; without "_Outline" there is none.
TEST_F(GlRendererShading, OutlineDrawsARimOfItsWidthAroundTheSilhouette) {
    struct Case {
        const char* name;
        float outline;
        float scale;
        // Distance from the sphere's centre, in world units, of the pixel looked at.
        float at;
        bool green;
    };
    const Case cases[] = {
        {"inside the rim", 0.3f, 1.0f, 1.15f, true},
        {"past the rim", 0.3f, 1.0f, 1.5f, false},
        {"no outline set", 0.0f, 1.0f, 1.15f, false},
        {"a scaled model's rim", 0.3f, 1.5f, 1.65f, true},
        {"the rim does not grow with the scale", 0.3f, 1.5f, 1.95f, false},
    };
    constexpr float kHalfHeight = 3.0f;
    AddFlatCamera(kHalfHeight);
    Renderer& model = AddModel(TestMeshes::Sphere(1.0f, kRed), {0, 0, 0}, [](Material& m) {
        m.SetColor("_OutlineColor", Color{0.0f, 1.0f, 0.0f});
    });
    const float pixelsPerUnit = static_cast<float>(kSize) / (2.0f * kHalfHeight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.sharedMaterial()->SetFloat("_Outline", c.outline);
        model.transform().SetLocalScale(Vector3::one() * c.scale);
        Render();
        EXPECT_TRUE(ReadsRed(Centre()));
        const GlPixel rim = ctx.Pixel(static_cast<int>(kSize / 2 + c.at * pixelsPerUnit), kSize / 2);
        if (c.green) {
            EXPECT_EQ(rim, (GlPixel{0, 255, 0, 255}));
        } else {
            EXPECT_LE(ChannelDistance(rim, test::ToPixel(kSky)), 1);
        }
    }
}

// "_RimColor" tints the faces seen edge-on by its alpha and leaves those facing the camera alone, so a body
// keeps an edge of its own on a ground of its colour; the hit flash's plain silhouette has none.
TEST_F(GlRendererShading, RimLightTintsTheSilhouetteAndNotTheMiddle) {
    struct Case {
        const char* name;
        Color rim;
        float hsvS;
        // Distance from the sphere's centre, in its radii, of the pixel looked at.
        float at;
        bool green;
    };
    const Case cases[] = {
        {"no rim set", Color::clear(), 0.0f, 0.97f, false},
        {"a full rim at the edge", Color{0.0f, 1.0f, 0.0f, 1.0f}, 0.0f, 0.97f, true},
        {"the middle keeps its colour", Color{0.0f, 1.0f, 0.0f, 1.0f}, 0.0f, 0.0f, false},
        {"the flash holds the rim back", Color{0.0f, 1.0f, 0.0f, 1.0f}, -1.0f, 0.97f, false},
    };
    constexpr float kHalfHeight = 3.0f;
    AddFlatCamera(kHalfHeight);
    Renderer& model = AddModel(TestMeshes::Sphere(1.0f, kRed, 32), {0, 0, 0});
    const float pixelsPerUnit = static_cast<float>(kSize) / (2.0f * kHalfHeight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.sharedMaterial()->SetColor("_RimColor", c.rim);
        model.sharedMaterial()->SetFloat("_HSV_S", c.hsvS);
        Render();
        const GlPixel pixel = ctx.Pixel(static_cast<int>(kSize / 2 + c.at * pixelsPerUnit), kSize / 2);
        if (c.green) {
            EXPECT_GT(pixel.g, 2 * pixel.r) << pixel.r << " " << pixel.g << " " << pixel.b;
        } else {
            EXPECT_LE(pixel.g, pixel.r) << pixel.r << " " << pixel.g << " " << pixel.b;
        }
    }
}

// "_EmissionColor" is added after the light; unset it is black and adds nothing.
TEST_F(GlRendererShading, EmissionBrightensTheLitColour) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    Renderer& model = AddModel(TestMeshes::Cube(1.0f, Color{0.2f, 0.2f, 0.5f}), {0, 0, 0});
    Render();
    const GlPixel plain = Centre();
    model.sharedMaterial()->SetColor("_EmissionColor", Color::black());
    Render();
    EXPECT_EQ(Centre(), plain);
    model.sharedMaterial()->SetColor("_EmissionColor", Color{0.4f, 0.4f, 0.4f});
    Render();
    const GlPixel glowing = Centre();
    for (const auto& [lit, emitted] :
         {std::pair{plain.r, glowing.r}, std::pair{plain.g, glowing.g}, std::pair{plain.b, glowing.b}})
        EXPECT_NEAR(emitted, std::min(255, lit + 102), 2);
}

// Far objects fade into the sky colour: untouched on the playfield, part way in the band, gone past it.
TEST_F(GlRendererShading, FogPullsFarObjectsTowardTheSky) {
    AddCamera({0, 0, 0}, {0, 0, 1});
    Renderer& model = AddModel(TestMeshes::Cube(1.0f, kRed), {0, 0, 10});
    std::optional<int> previous;
    for (const float distance : {10.0f, 120.0f, 300.0f}) {
        SCOPED_TRACE(distance);
        // Scaled with its distance, so it covers the same part of the image.
        model.transform().SetPosition({0, 0, distance});
        model.transform().SetLocalScale(Vector3::one() * (distance * 0.3f));
        Render();
        const int fromSky = ChannelDistance(Centre(), test::ToPixel(kSky));
        if (previous) {
            EXPECT_LT(fromSky, *previous);
        }
        previous = fromSky;
    }
    EXPECT_LE(*previous, 1) << "fully fogged";
}

}  // namespace
}  // namespace wb

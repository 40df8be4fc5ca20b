#include "backends/gl/GlRendererFixture.h"

#include "platform/render/BlobShadow.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"

#include <optional>

namespace wb {
namespace {

using test::ChannelDistance;
using test::GlPixel;
using test::TestMeshes;

constexpr Color kDusk{0.1f, 0.1f, 0.1f};

class GlRendererEffects : public test::GlRendererFixture {
protected:
    // A still particle of size 2 at the origin, `age` seconds into its one-second life.
    static ParticleEffect& AddSpark(Scene& scene, const float age, const std::optional<Color> tint = {}) {
        GameObject& object = scene.CreateGameObject("spark");
        ParticleEffect& effect = object.AddComponent<ParticleEffect>();
        effect.playOnAwake = false;
        effect.burstCount = 1;
        effect.emissionRate = 0.0f;
        effect.startSpeed = 0.0f;
        effect.startSize = 2.0f;
        effect.startLifetime = 1.0f;
        effect.startColor = Color{0.5f, 0.5f, 0.5f, 1.0f};
        effect.Play();
        effect.Simulate(1e-4f);
        if (age > 0.0f) effect.Simulate(age);
        if (tint) {
            Renderer& look = object.AddComponent<Renderer>();
            auto material = std::make_shared<Material>();
            material->SetColor("_Color", *tint);
            look.SetSharedMaterial(material);
        }
        return effect;
    }

    // Looking straight down at the ground from above, `halfHeight` world units to each side of the image's
    // centre (x to the right).
    Camera& AddTopCamera(Scene& scene, const float halfHeight) {
        Camera& camera = AddCameraTo(scene, {0, 10, 0}, {0, 0, 1});
        camera.transform().SetEulerAngles({90, 0, 0});
        camera.orthographic = true;
        camera.orthographicSize = halfHeight;
        return camera;
    }
};

// Particles add light: one brightens the image, two on top of each other brighten it more, a renderer's
// "_Color" tints them, and they fade out over their life. All of them go in one draw.
TEST_F(GlRendererEffects, ParticlesAddLightAndFadeWithAge) {
    const auto render = [this](const int sparks, const float age, const std::optional<Color> tint = {}) {
        test::TestScene scene;
        AddCameraTo(*scene.scene, {0, 0, -5}, {0, 0, 0}, kDusk);
        for (int i = 0; i < sparks; ++i) AddSpark(*scene.scene, age, tint);
        const int drawCalls = RenderScene(*scene.scene).drawCalls;
        EXPECT_EQ(drawCalls, sparks > 0 ? 1 : 0);
        return Centre();
    };
    const GlPixel dusk = render(0, 0.0f);
    EXPECT_LE(ChannelDistance(dusk, test::ToPixel(kDusk)), 1);
    const GlPixel one = render(1, 0.0f);
    EXPECT_GT(one.g, dusk.g + 60);
    const GlPixel two = render(2, 0.0f);
    EXPECT_GT(two.g, one.g + 40) << "additive, not blended over";
    const GlPixel red = render(1, 0.0f, Color{1, 0, 0, 1});
    EXPECT_NEAR(red.r, one.r, 1);
    EXPECT_LE(ChannelDistance(GlPixel{dusk.r, red.g, red.b, 255}, dusk), 1) << "green and blue untouched";
    const GlPixel old = render(1, 0.8f);
    EXPECT_GT(old.g, dusk.g + 5);
    EXPECT_LT(old.g, dusk.g + (one.g - dusk.g) / 3) << "fading with age";
}

// A blob shadow darkens the ground under its object's x/z (whatever its height), out to its radius times
// the object's scale.
TEST_F(GlRendererEffects, BlobShadowDarkensTheGroundBelowItsObject) {
    struct Case {
        const char* name;
        bool shadow;
        bool enabled;
        Vector3 position;
        float scale;
        // World x of the ground point looked at.
        float at;
        bool darker;
    };
    const Case cases[] = {
        {"no shadow", false, true, {0, 1, 0}, 1.0f, 0.0f, false},
        {"under its object", true, true, {0, 1, 0}, 1.0f, 0.0f, true},
        {"a disabled shadow", true, false, {0, 1, 0}, 1.0f, 0.0f, false},
        {"under a high object's x/z", true, true, {1, 5, 0}, 1.0f, 1.0f, true},
        {"past its radius", true, true, {0, 1, 0}, 1.0f, 1.2f, false},
        {"a scaled object casts a wider one", true, true, {0, 1, 0}, 3.0f, 1.2f, true},
    };
    constexpr float kHalfHeight = 3.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestScene scene;
        AddTopCamera(*scene.scene, kHalfHeight);
        // A card facing -z, laid down to face up.
        Renderer& floor =
            AddModelTo(*scene.scene, TestMeshes::Card(10.0f, {0, 0, -1}, Color::white()), {0, 0, 0});
        floor.transform().SetEulerAngles({90, 0, 0});
        GameObject& actor = scene.scene->CreateGameObject("actor");
        actor.transform().SetPosition(c.position);
        actor.transform().SetLocalScale(Vector3::one() * c.scale);
        if (c.shadow) actor.AddComponent<BlobShadow>().SetEnabled(c.enabled);
        RenderScene(*scene.scene);
        // Far to the left, where no case's shadow reaches.
        const GlPixel ground = ctx.Pixel(2, kSize / 2);
        ASSERT_GT(ChannelDistance(ground, test::ToPixel(kSky)), 10) << "the floor is seen";
        const int x = static_cast<int>(std::lround(kSize / 2 + c.at * kSize / (2 * kHalfHeight)));
        const GlPixel p = ctx.Pixel(x, kSize / 2);
        if (c.darker) {
            EXPECT_LT(p.Brightness(), ground.Brightness() - 30);
        } else {
            EXPECT_LE(ChannelDistance(p, ground), 1);
        }
    }
}

// Sprites are quads in their object's x/y plane in `color` × the material's "_Color"; lines are strips
// through their points, in world or local space. Each kind is one draw however many there are.
TEST_F(GlRendererEffects, SpritesAndLinesDrawInTheirColourInOneCallEach) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> build;
        GlPixel centre;
        int drawCalls;
    };
    const auto sprite = [](Scene& scene, const Color color, const std::optional<Color> tint = {}) {
        GameObject& object = scene.CreateGameObject("sprite");
        SpriteRenderer& s = object.AddComponent<SpriteRenderer>();
        s.color = color;
        s.size = {2, 2};
        if (tint) {
            auto material = std::make_shared<Material>();
            material->SetColor("_Color", *tint);
            s.SetSharedMaterial(material);
        }
        return &s;
    };
    const auto line = [](Scene& scene, const bool world, const float y) {
        GameObject& object = scene.CreateGameObject("line");
        object.transform().SetPosition({0, 1, 0});
        LineRenderer& l = object.AddComponent<LineRenderer>();
        l.useWorldSpace = world;
        l.points = {{-3, y, 0}, {0, y, 0}, {3, y, 0}};
        l.startWidth = l.endWidth = 0.5f;
        l.color = Color{0, 0, 1, 1};
    };
    const Case cases[] = {
        {"a plain sprite",
         [&](Scene& s) {
             sprite(s, Color{0, 1, 0, 1});
         },
         {0, 255, 0, 255},
         1},
        {"tinted by its material",
         [&](Scene& s) {
             sprite(s, Color::white(), Color{1, 0, 0, 1});
         },
         {255, 0, 0, 255},
         1},
        {"forty sprites",
         [&](Scene& s) {
             for (int i = 0; i < 40; ++i)
                 sprite(s, Color{0, 1, 0, 1})->transform().SetPosition({0, 0, i * 0.1f});
         },
         {0, 255, 0, 255},
         1},
        {"a line in world space", [&](Scene& s) { line(s, true, 0.0f); }, {0, 0, 255, 255}, 1},
        {"a line in its object's space", [&](Scene& s) { line(s, false, -1.0f); }, {0, 0, 255, 255}, 1},
        {"a local line is moved by its object", [&](Scene& s) { line(s, false, 0.0f); }, test::ToPixel(kSky),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestScene scene;
        AddCameraTo(*scene.scene, {0, 0, -5}, {0, 0, 0});
        c.build(*scene.scene);
        EXPECT_EQ(RenderScene(*scene.scene).drawCalls, c.drawCalls);
        EXPECT_LE(ChannelDistance(Centre(), c.centre), 2);
    }
}

}  // namespace
}  // namespace wb

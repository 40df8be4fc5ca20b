#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include "backends/gl/GlFontAtlas.h"
#include "backends/gl/GlRenderer.h"
#include "backends/gl/GlTestContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "support/TestScene.h"

namespace wb::test {

// Meshes are built here rather than with the game's model builder, so that a fault of the renderer cannot
// hide behind one of the builder (one test checks the two agree). Every triangle is wound the way Mesh
// asks: counter-clockwise seen from outside, which in the game's left-handed axes means the outward normal
// of (a, b, c) is cross(c - a, b - a).
class TestMeshes {
public:
    // A flat quad p0 p1 p2 p3 (in order around it) facing `outward`.
    static void Quad(Mesh& mesh, const std::array<Vector3, 4>& p, const Vector3 outward, const Color color) {
        const Vector3 normal = outward.normalized();
        const auto base = static_cast<uint32_t>(mesh.vertices.size());
        for (const Vector3 v : p) {
            mesh.vertices.push_back(v);
            mesh.normals.push_back(normal);
            mesh.colors.push_back(color);
        }
        // Each triangle wound on its own, so a quad folded to a triangle (at a sphere's pole) still faces
        // out.
        for (const std::array<uint32_t, 3> tri :
             {std::array<uint32_t, 3>{0, 1, 2}, std::array<uint32_t, 3>{0, 2, 3}}) {
            const Vector3 a = p[tri[0]], b = p[tri[1]], c = p[tri[2]];
            const float facing = Vector3::Dot(Vector3::Cross(c - a, b - a), normal);
            if (facing == 0.0f) continue;
            mesh.indices.push_back(base + tri[0]);
            mesh.indices.push_back(base + (facing > 0.0f ? tri[1] : tri[2]));
            mesh.indices.push_back(base + (facing > 0.0f ? tri[2] : tri[1]));
        }
    }

    // A cube of edge 2 × half about the origin. Faces: -z (toward a camera looking along +z), +z, -x, +x,
    // -y, +y.
    static std::shared_ptr<const Mesh> Cube(const float half, const std::array<Color, 6>& faces) {
        Mesh mesh;
        mesh.name = "test cube";
        const float h = half;
        Quad(mesh, {{{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}}}, {0, 0, -1}, faces[0]);
        Quad(mesh, {{{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}}}, {0, 0, 1}, faces[1]);
        Quad(mesh, {{{-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-h, -h, h}}}, {-1, 0, 0}, faces[2]);
        Quad(mesh, {{{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}}, {1, 0, 0}, faces[3]);
        Quad(mesh, {{{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}}}, {0, -1, 0}, faces[4]);
        Quad(mesh, {{{-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}}}, {0, 1, 0}, faces[5]);
        return std::make_shared<const Mesh>(std::move(mesh));
    }

    static std::shared_ptr<const Mesh> Cube(const float half, const Color color) {
        return Cube(half, {color, color, color, color, color, color});
    }

    // A one-sided square lying in the x/y plane and facing `outward` (±z).
    static std::shared_ptr<const Mesh> Card(const float half, const Vector3 outward, const Color color) {
        Mesh mesh;
        mesh.name = "test card";
        Quad(mesh, {{{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}}}, outward,
             color);
        return std::make_shared<const Mesh>(std::move(mesh));
    }

    // A faceted latitude/longitude sphere, one flat face per cell.
    static std::shared_ptr<const Mesh> Sphere(const float radius, const Color color, const int segments = 16,
                                              const int rings = 10) {
        Mesh mesh;
        mesh.name = "test sphere";
        const auto at = [&](const int ring, const int segment) {
            const float theta = 3.14159265f * static_cast<float>(ring) / static_cast<float>(rings);
            const float phi = 6.2831853f * static_cast<float>(segment) / static_cast<float>(segments);
            return Vector3(std::sin(theta) * std::cos(phi), std::cos(theta),
                           std::sin(theta) * std::sin(phi)) *
                   radius;
        };
        for (int r = 0; r < rings; ++r)
            for (int s = 0; s < segments; ++s) {
                const std::array<Vector3, 4> p{at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s)};
                // The cell's own normal; at the poles two corners coincide and the quad is a triangle.
                const Vector3 centre = (p[0] + p[1] + p[2] + p[3]) * 0.25f;
                Quad(mesh, p, centre, color);
            }
        return std::make_shared<const Mesh>(std::move(mesh));
    }
};

// Distance between two pixels: the largest difference of a colour channel.
inline int ChannelDistance(const GlPixel a, const GlPixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

inline GlPixel ToPixel(const Color c) {
    const auto byte = [](const float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// A hidden context with a renderer, shared by the tests of a suite (the interface renderer rasterises its
// font at start, which is slow in a debug build), and a fresh empty scene per test; helpers place a camera
// and models. Skips without a display.
class GlRendererFixture : public ::testing::Test {
protected:
    static constexpr int kSize = 64;
    static constexpr Color kSky{0.6f, 0.8f, 0.95f};

    struct Shared {
        GlTestContext ctx{kSize, kSize};
        std::unique_ptr<GlRenderer> renderer;
    };

    static void SetUpTestSuite() {
        shared = std::make_unique<Shared>();
        if (shared->ctx.ok())
            shared->renderer =
                std::make_unique<GlRenderer>(GlDialect::Desktop33, GlFontAtlas::InstalledFontPath());
    }
    static void TearDownTestSuite() {
        if (shared->ctx.ok()) shared->ctx.MakeCurrent();
        shared.reset();
    }

    void SetUp() override {
        if (!ctx.ok()) GTEST_SKIP() << "no display";
        ctx.MakeCurrent();
    }

    // The main camera at `eye` looking at `target`.
    Camera& AddCamera(const Vector3 eye, const Vector3 target, const Color sky = kSky) {
        return AddCameraTo(*t.scene, eye, target, sky);
    }

    static Camera& AddCameraTo(Scene& scene, const Vector3 eye, const Vector3 target,
                               const Color sky = kSky) {
        GameObject& object = scene.CreateGameObject("Main Camera");
        object.tag = Camera::kMainCameraTag;
        object.transform().SetPosition(eye);
        object.transform().LookAt(target);
        Camera& camera = object.AddComponent<Camera>();
        camera.backgroundColor = sky;
        return camera;
    }

    // An orthographic main camera looking along +z from z = -10, `halfHeight` world units above and below
    // the centre of the image.
    Camera& AddFlatCamera(const float halfHeight) {
        Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
        camera.orthographic = true;
        camera.orthographicSize = halfHeight;
        return camera;
    }

    // A model with its own material; `look` sets its properties.
    Renderer& AddModel(std::shared_ptr<const Mesh> mesh, const Vector3 position,
                       const std::function<void(Material&)>& look = {},
                       const Vector3 scale = Vector3::one()) {
        return AddModelTo(*t.scene, std::move(mesh), position, look, scale);
    }

    static Renderer& AddModelTo(Scene& scene, std::shared_ptr<const Mesh> mesh, const Vector3 position,
                                const std::function<void(Material&)>& look = {},
                                const Vector3 scale = Vector3::one()) {
        GameObject& object = scene.CreateGameObject(mesh->name);
        object.transform().SetPosition(position);
        object.transform().SetLocalScale(scale);
        Renderer& model = object.AddComponent<Renderer>();
        model.mesh = std::move(mesh);
        auto material = std::make_shared<Material>();
        if (look) look(*material);
        model.SetSharedMaterial(material);
        return model;
    }

    const GlRenderStats& Render() { return RenderScene(*t.scene); }
    const GlRenderStats& RenderScene(Scene& scene) {
        renderer->Render(scene, ctx.w(), ctx.h());
        return renderer->stats();
    }

    GlPixel Centre() const { return ctx.Centre(); }

    inline static std::unique_ptr<Shared> shared;
    GlTestContext& ctx = shared->ctx;
    GlRenderer* renderer = shared->renderer.get();
    TestScene t;
};

}  // namespace wb::test

#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "backends/gl/GlMaterialValues.h"
#include "backends/gl/GlMatrix.h"
#include "backends/gl/GlProgram.h"
#include "backends/gl/GlRenderStats.h"
#include "backends/gl/GlSceneView.h"
#include "backends/gl/GlStreamBuffer.h"

namespace wb {

struct Mesh;

// The lit models. Each mesh is uploaded once; every frame its instances are gathered and drawn with one
// instanced call per mesh and kind (opaque, outline hull, translucent), so the number of draw calls follows
// the number of distinct meshes and never the size of the crowd.
class GlMeshPass {
public:
    explicit GlMeshPass(GlDialect dialect);
    ~GlMeshPass();
    GlMeshPass(const GlMeshPass&) = delete;
    GlMeshPass& operator=(const GlMeshPass&) = delete;

    // Starts a frame: forgets the last frame's instances and the meshes that have been freed since.
    void Begin();
    void Add(const std::shared_ptr<const Mesh>& mesh, const GlMatrix& world, const GlMaterialValues& look);
    // Uploads the frame's instances, then draws the opaque models and their outlines.
    void DrawOpaque(const GlSceneView& view, GlRenderStats& stats);
    // Blended, nearest last, without depth writes; after DrawOpaque.
    void DrawTranslucent(const GlSceneView& view, GlRenderStats& stats);

    // Meshes currently uploaded.
    int cachedMeshCount() const { return static_cast<int>(cache.size()); }

private:
    // One instance as the shaders read it: attributes 4-7 the world matrix, 8 a colour ("_Color", or
    // "_OutlineColor" for the hull), 9 "_EmissionColor", 10 "_HSV_S" and the outline width.
    struct Instance {
        GlMatrix model;
        Color color;
        Color emission;
        float hsvS = 0.0f;
        float outline = 0.0f;
        float unused[2] = {0.0f, 0.0f};
        Color rim = Color::clear();
    };
    struct Group {
        std::vector<Instance> instances;
        // Where the group starts in the frame's instance buffer.
        size_t first = 0;
    };
    struct Entry {
        // Weak, so the mesh can go; an expired entry is never matched and is swept at the next Begin.
        std::weak_ptr<const Mesh> mesh;
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        Group opaque;
        Group hull;
        Group translucent;
    };

    Entry& Find(const std::shared_ptr<const Mesh>& mesh);
    void Upload(Entry& entry, const Mesh& mesh) const;
    static void Release(Entry& entry);
    void Draw(const Entry& entry, const Group& group, GlRenderStats& stats) const;

    // By address; the entry's weak pointer tells a live mesh from a freed one whose address came back.
    std::unordered_map<const Mesh*, std::unique_ptr<Entry>> cache;
    // The entries with instances this frame, in the order first seen.
    std::vector<Entry*> used;
    std::vector<Instance> staging;
    GlStreamBuffer instanceBuffer;
    GlProgram modelProgram;
    GlProgram hullProgram;
    GlViewUniforms modelUniforms;
    GlViewUniforms hullUniforms;
};

}  // namespace wb

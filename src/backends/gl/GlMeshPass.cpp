#include "backends/gl/GlMeshPass.h"

#include "backends/gl/GlSceneShaders.h"
#include "platform/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>

namespace wb {

namespace {

// Vertex attributes: 0 position, 1 face normal, 2 vertex colour, 3 hull normal.
struct Vertex {
    Vector3 position;
    Vector3 normal;
    Color color;
    Vector3 hullNormal;
};

constexpr GLuint kFirstInstanceAttribute = 4;
constexpr GLuint kInstanceAttributes = 8;
// Corners closer than this are one corner when the outline hull's normals are averaged.
constexpr float kCornerGrid = 1e4f;
// Face normals this close are one face (a quad is two triangles: it must not count twice at a corner).
constexpr float kSameFace = 0.999f;

const void* Offset(const size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// The outline hull is pushed out along one normal per corner, the average of the faces that meet there:
// pushed along the flat face normals, the faces of a low-poly model would drift apart and leave cracks.
std::vector<Vector3> HullNormals(const Mesh& mesh) {
    const size_t count = mesh.vertices.size();
    const auto faceNormal = [&mesh](const size_t i) {
        return i < mesh.normals.size() ? mesh.normals[i].normalized() : Vector3::up();
    };
    using Corner = std::array<long long, 3>;
    const auto corner = [](const Vector3 p) {
        return Corner{std::llround(p.x * kCornerGrid), std::llround(p.y * kCornerGrid),
                      std::llround(p.z * kCornerGrid)};
    };
    std::map<Corner, std::vector<Vector3>> facesAt;
    for (size_t i = 0; i < count; ++i) {
        std::vector<Vector3>& faces = facesAt[corner(mesh.vertices[i])];
        const Vector3 n = faceNormal(i);
        const bool known = std::any_of(faces.begin(), faces.end(),
                                       [n](const Vector3 m) { return Vector3::Dot(n, m) > kSameFace; });
        if (!known) faces.push_back(n);
    }
    std::vector<Vector3> hull(count);
    for (size_t i = 0; i < count; ++i) {
        Vector3 sum;
        for (const Vector3 n : facesAt[corner(mesh.vertices[i])]) sum += n;
        hull[i] = sum.normalized();
        if (hull[i].IsApproximatelyZero()) hull[i] = faceNormal(i);
    }
    return hull;
}

float SquaredDistance(const GlMatrix& model, const Vector3 point) {
    const Vector3 position(model.at(0, 3), model.at(1, 3), model.at(2, 3));
    return (position - point).sqrMagnitude();
}

}  // namespace

GlMeshPass::GlMeshPass(const GlDialect dialect)
    : modelProgram(dialect, "model", GlSceneShaders::kModelVertex, GlSceneShaders::kModelFragment),
      hullProgram(dialect, "outline", GlSceneShaders::kHullVertex, GlSceneShaders::kHullFragment),
      modelUniforms(GlViewUniforms::Locate(modelProgram)),
      hullUniforms(GlViewUniforms::Locate(hullProgram)) {
    static_assert(sizeof(Instance) == kInstanceAttributes * 4 * sizeof(float), "instance layout");
}

GlMeshPass::~GlMeshPass() {
    for (auto& [mesh, entry] : cache) Release(*entry);
}

void GlMeshPass::Begin() {
    for (Entry* entry : used) {
        entry->opaque.instances.clear();
        entry->hull.instances.clear();
        entry->translucent.instances.clear();
    }
    used.clear();
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second->mesh.expired()) {
            Release(*it->second);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshPass::Add(const std::shared_ptr<const Mesh>& mesh, const GlMatrix& world,
                     const GlMaterialValues& look) {
    if (mesh == nullptr || mesh->indices.empty()) return;
    Entry& entry = Find(mesh);
    if (entry.opaque.instances.empty() && entry.hull.instances.empty() && entry.translucent.instances.empty())
        used.push_back(&entry);
    const Instance body{world, look.color, look.emission, look.hsvS, look.outline, {0.0f, 0.0f}, look.rim};
    if (look.translucent()) {
        // A see-through body would show its own hull from the inside, so fading models lose their outline.
        entry.translucent.instances.push_back(body);
        return;
    }
    entry.opaque.instances.push_back(body);
    if (look.outlined())
        entry.hull.instances.push_back({world, look.outlineColor, Color::black(), 0.0f, look.outline});
}

GlMeshPass::Entry& GlMeshPass::Find(const std::shared_ptr<const Mesh>& mesh) {
    std::unique_ptr<Entry>& slot = cache[mesh.get()];
    if (slot != nullptr && slot->mesh.lock() == mesh) return *slot;
    if (slot != nullptr) {
        // A freed mesh's address reused by a new one within the frame: upload the new one over it.
        std::erase(used, slot.get());
        Release(*slot);
    }
    slot = std::make_unique<Entry>();
    slot->mesh = mesh;
    Upload(*slot, *mesh);
    return *slot;
}

void GlMeshPass::Upload(Entry& entry, const Mesh& mesh) const {
    const std::vector<Vector3> hull = HullNormals(mesh);
    std::vector<Vertex> vertices(mesh.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.vertices[i];
        vertices[i].normal = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up();
        vertices[i].color = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
        vertices[i].hullNormal = hull[i];
    }
    // Indices past the vertices would read outside the buffer: such a triangle is dropped instead.
    std::vector<uint32_t> indices;
    indices.reserve(mesh.indices.size());
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (a < vertices.size() && b < vertices.size() && c < vertices.size())
            indices.insert(indices.end(), {a, b, c});
    }
    entry.indexCount = static_cast<GLsizei>(indices.size());

    glGenVertexArrays(1, &entry.vertexArray);
    glBindVertexArray(entry.vertexArray);
    glGenBuffers(1, &entry.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &entry.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Vertex, hullNormal)));
    // The instance attributes step once per instance; their buffer offsets are set at each draw, since
    // every mesh's instances sit at their own place in the one shared buffer.
    for (GLuint k = 0; k < kInstanceAttributes; ++k) {
        glEnableVertexAttribArray(kFirstInstanceAttribute + k);
        glVertexAttribDivisor(kFirstInstanceAttribute + k, 1);
    }
    glBindVertexArray(0);
}

void GlMeshPass::Release(Entry& entry) {
    if (entry.vertexArray != 0) glDeleteVertexArrays(1, &entry.vertexArray);
    if (entry.vertexBuffer != 0) glDeleteBuffers(1, &entry.vertexBuffer);
    if (entry.indexBuffer != 0) glDeleteBuffers(1, &entry.indexBuffer);
    entry.vertexArray = entry.vertexBuffer = entry.indexBuffer = 0;
}

void GlMeshPass::DrawOpaque(const GlSceneView& view, GlRenderStats& stats) {
    staging.clear();
    for (Entry* entry : used) {
        // Far to near, so the blended ones cover what lies behind them.
        std::sort(entry->translucent.instances.begin(), entry->translucent.instances.end(),
                  [&view](const Instance& a, const Instance& b) {
                      return SquaredDistance(a.model, view.cameraPosition) >
                             SquaredDistance(b.model, view.cameraPosition);
                  });
        for (Group* group : {&entry->opaque, &entry->hull, &entry->translucent}) {
            group->first = staging.size();
            staging.insert(staging.end(), group->instances.begin(), group->instances.end());
        }
    }
    if (staging.empty()) return;
    instanceBuffer.Upload(staging.data(), staging.size() * sizeof(Instance));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    modelProgram.Use();
    modelUniforms.Set(view);
    for (const Entry* entry : used) Draw(*entry, entry->opaque, stats);

    // The hull's inner side only: whatever of it the model does not cover is the rim.
    glCullFace(GL_FRONT);
    hullProgram.Use();
    hullUniforms.Set(view);
    for (const Entry* entry : used) Draw(*entry, entry->hull, stats);
    glCullFace(GL_BACK);
}

void GlMeshPass::DrawTranslucent(const GlSceneView& view, GlRenderStats& stats) {
    const bool any = std::any_of(used.begin(), used.end(),
                                 [](const Entry* entry) { return !entry->translucent.instances.empty(); });
    if (!any) return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The destination keeps its alpha, so a read-back frame stays opaque.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    modelProgram.Use();
    modelUniforms.Set(view);
    for (const Entry* entry : used) Draw(*entry, entry->translucent, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlMeshPass::Draw(const Entry& entry, const Group& group, GlRenderStats& stats) const {
    if (group.instances.empty() || entry.indexCount == 0) return;
    glBindVertexArray(entry.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.id());
    const size_t base = group.first * sizeof(Instance);
    for (GLuint k = 0; k < kInstanceAttributes; ++k)
        glVertexAttribPointer(kFirstInstanceAttribute + k, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              Offset(base + k * 4 * sizeof(float)));
    const auto count = static_cast<GLsizei>(group.instances.size());
    glDrawElementsInstanced(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr, count);
    stats.AddDraw(entry.indexCount / 3, count);
    glBindVertexArray(0);
}

}  // namespace wb

#include "content/ChestBuilder.h"

#include <memory>
#include <string>

#include "content/TemplateParts.h"
#include "content/models/MeshBuilder.h"
#include "pickups/ChestController.h"
#include "pickups/ChestPlacer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace wb {

namespace {

// The model is built as seen from the front (x right, z toward the hinge) and turned into the chest's own
// axes, whose front is -x: the chest stands turned by ChestController::kFacing, front to the camera.
const Placement kFrontView = Placement{}.Turned({0.0f, 90.0f, 0.0f});
// Bands round box and lid, a share of the width in from each side; their width and how far they stand out.
constexpr float kBandInset = 0.3f;
constexpr float kBandWidth = 0.14f;
constexpr float kBandProud = 0.03f;
// The rim of the box round the dark inside.
constexpr float kRim = 0.09f;
// The lock on the box's front and its hasp on the lid's.
constexpr Vector3 kLockSize{0.28f, 0.3f, 0.08f};
constexpr Vector3 kHaspSize{0.2f, 0.22f, 0.08f};
// The raised middle of the lid, a share of its height and depth.
constexpr float kLidRise = 0.35f;
constexpr float kLidRiseDepth = 0.7f;
constexpr float kShadowOpacity = 0.35f;
// The glow sprays up out of the box.
constexpr Vector3 kEffectFacingUp{-90.0f, 0.0f, 0.0f};

std::string Number(const float value) { return std::to_string(value); }

std::string Key(const ChestContent& c) {
    return Number(c.size.x) + "x" + Number(c.size.y) + "x" + Number(c.size.z) + "/" + Number(c.lidHeight) +
           "/" + Number(c.bodyColor.r) + "," + Number(c.bodyColor.g) + "," + Number(c.bodyColor.b) + "/" +
           Number(c.lidColor.r) + "," + Number(c.lidColor.g) + "," + Number(c.lidColor.b) + "/" +
           Number(c.trimColor.r) + "," + Number(c.trimColor.g) + "," + Number(c.trimColor.b) + "/" +
           Number(c.insideColor.r) + "," + Number(c.insideColor.g) + "," + Number(c.insideColor.b);
}

void BaseShape(MeshBuilder& b, const ChestContent& c) {
    const Vector3 s = c.size;
    b.SetFrame(kFrontView);
    b.Box(Placement::At({0.0f, s.y / 2.0f, 0.0f}), s, c.bodyColor);
    // The dark inside shows once the lid is up.
    b.Box(Placement::At({0.0f, s.y, 0.0f}), {s.x - 2.0f * kRim, 0.02f, s.z - 2.0f * kRim}, c.insideColor);
    for (const float side : {-1.0f, 1.0f})
        b.Box(Placement::At({side * s.x * kBandInset, s.y / 2.0f, 0.0f}),
              {kBandWidth, s.y + kBandProud, s.z + 2.0f * kBandProud}, c.trimColor);
    b.Box(Placement::At({0.0f, s.y - kLockSize.y / 2.0f, -s.z / 2.0f - kLockSize.z / 2.0f}), kLockSize,
          c.trimColor);
    b.ResetFrame();
}

void LidShape(MeshBuilder& b, const ChestContent& c) {
    const Vector3 s = c.size;
    const float h = c.lidHeight;
    // Round the hinge: the lid reaches from it forward (-z seen from the front) over the whole box.
    b.SetFrame(kFrontView);
    b.Box(Placement::At({0.0f, h / 2.0f, -s.z / 2.0f}), {s.x, h, s.z}, c.lidColor);
    b.Box(Placement::At({0.0f, h + h * kLidRise / 2.0f, -s.z / 2.0f}),
          {s.x - 2.0f * kRim, h * kLidRise, s.z * kLidRiseDepth}, c.lidColor);
    for (const float side : {-1.0f, 1.0f})
        b.Box(Placement::At({side * s.x * kBandInset, (h + h * kLidRise) / 2.0f, -s.z / 2.0f}),
              {kBandWidth, h + h * kLidRise + kBandProud, s.z + 2.0f * kBandProud}, c.trimColor);
    b.Box(Placement::At({0.0f, kHaspSize.y / 2.0f, -s.z - kHaspSize.z / 2.0f}), kHaspSize, c.trimColor);
    b.ResetFrame();
}

std::shared_ptr<Material> ChestLook(const std::string& name, const ChestContent& chest) {
    // The colours are in the mesh; the material outlines it so the chest reads on a small screen.
    std::shared_ptr<Material> look = TemplateParts::MakeMaterial(name, Color::white());
    look->SetColor(MaterialProperty::OutlineColor, chest.outlineColor);
    look->SetFloat(MaterialProperty::Outline, chest.outline);
    return look;
}

}  // namespace

Vector3 ChestBuilder::Local(const Vector3 frontView) { return kFrontView.Apply(frontView); }

ModelRecipe ChestBuilder::Base(const ChestContent& chest) {
    return {"ChestBase/" + Key(chest), [chest](MeshBuilder& b) { BaseShape(b, chest); }};
}

ModelRecipe ChestBuilder::Lid(const ChestContent& chest) {
    return {"ChestLid/" + Key(chest), [chest](MeshBuilder& b) { LidShape(b, chest); }};
}

Template ChestBuilder::MakeChest(const ChestContent& chest) {
    const std::shared_ptr<Material> look = ChestLook("Chest", chest);
    const std::shared_ptr<Material> glowLook = TemplateParts::MakeMaterial("ChestGlow", chest.glow.color);
    const std::shared_ptr<const Mesh> baseMesh = Models::Get(Base(chest));
    const std::shared_ptr<const Mesh> lidMesh = Models::Get(Lid(chest));
    return Template("Chest", [=](Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject("Chest");
        ChestController& controller = root.AddComponent<ChestController>();
        SphereCollider& volume = root.AddComponent<SphereCollider>();
        volume.isTrigger = true;
        volume.radius = chest.triggerRadius;
        volume.center = {0.0f, chest.size.y / 2.0f, 0.0f};
        BlobShadow& shadow = root.AddComponent<BlobShadow>();
        shadow.radius = 0.6f * chest.size.x;
        shadow.opacity = kShadowOpacity;

        TemplateParts::AddRenderer(TemplateParts::Child(scene, root, "Box"), look).mesh = baseMesh;
        GameObject& lid =
            TemplateParts::Child(scene, root, "Lid", Local({0.0f, chest.size.y, chest.size.z / 2.0f}));
        TemplateParts::AddRenderer(lid, look).mesh = lidMesh;

        GameObject& slots = TemplateParts::Child(scene, root, "CoinSlots");
        for (size_t i = 0; i < chest.slots.size(); ++i)
            TemplateParts::Child(scene, slots, "Slot" + std::to_string(i), Local(chest.slots[i]));
        GameObject& forcePoint = TemplateParts::Child(scene, root, "ForcePoint", Local(chest.forcePoint));
        GameObject& glow = TemplateParts::Child(scene, root, "Glow", {0.0f, chest.size.y, 0.0f});
        glow.transform().SetLocalRotation(Quaternion::Euler(kEffectFacingUp));
        TemplateParts::AddEffect(glow, chest.glow, glowLook);

        controller.chestLid = &lid;
        controller.coinParent = &slots;
        controller.forcePos = &forcePoint;
        controller.glowParticle = &glow;
        controller.motion = chest.motion;
        return root;
    });
}

ChestPlacer& ChestBuilder::Build(Scene& scene, const ChestsContent& chests) {
    Scene::ConstructionScope scope(scene);
    GameObject& holder = scene.CreateGameObject("Chests");
    ChestPlacer& placer = holder.AddComponent<ChestPlacer>();
    placer.offset = chests.offset;
    const Template chest = MakeChest(chests.chest);
    for (int i = 0; i < chests.count; ++i) {
        GameObject& copy = chest.Instantiate(scene, &holder.transform());
        copy.name = "Chest" + std::to_string(i);
        // Out of play until the placer puts it ahead of the hero.
        copy.SetActive(false);
        placer.chests.push_back(copy.GetComponent<ChestController>());
    }
    return placer;
}

}  // namespace wb

/*
 * Makes the common pieces of a template: a named, coloured material, a child object at a local
 * position, a renderer with its material, and a particle effect filled in from an EffectLook. The
 * effect overload that takes a name builds a material and hands it to the other overload, which
 * adds the renderer itself.
 */
#include "content/TemplateParts.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"

namespace wb {

std::shared_ptr<Material> TemplateParts::MakeMaterial(std::string name, const Color color) {
    auto material = std::make_shared<Material>(std::move(name));
    material->SetColor(MaterialProperty::Color, color);
    return material;
}

GameObject& TemplateParts::Child(Scene& scene, GameObject& parent, std::string name,
                                 const Vector3 localPosition) {
    GameObject& child = scene.CreateGameObject(std::move(name), &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    return child;
}

Renderer& TemplateParts::AddRenderer(GameObject& object, std::shared_ptr<Material> material) {
    Renderer& renderer = object.AddComponent<Renderer>();
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

ParticleEffect& TemplateParts::AddEffect(GameObject& object, const EffectLook& look,
                                         std::shared_ptr<Material> material) {
    ParticleEffect& effect = object.AddComponent<ParticleEffect>();
    effect.duration = look.duration;
    effect.loop = look.loop;
    effect.startLifetime = look.startLifetime;
    effect.startSpeed = look.startSpeed;
    effect.startSize = look.startSize;
    // White leaves the tint to the renderer's material. look.color is not read here, only in the
    // overload that makes its own material.
    effect.startColor = Color::white();
    effect.burstCount = look.burstCount;
    effect.emissionRate = look.emissionRate;
    effect.maxParticles = look.maxParticles;
    effect.shapeAngle = look.shapeAngle;
    // Callers need no renderer of their own on this object, as one comes with the effect.
    AddRenderer(object, std::move(material));
    return effect;
}

ParticleEffect& TemplateParts::AddEffect(GameObject& object, const EffectLook& look,
                                         const std::string& name) {
    return AddEffect(object, look, MakeMaterial(name, look.color));
}

}  // namespace wb

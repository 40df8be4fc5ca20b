#pragma once

#include <memory>
#include <string>

#include "content/Content.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace wb {

class GameObject;
class Material;
class ParticleEffect;
class Renderer;
class Scene;

// Small pieces every template builder uses: children, looks and particle effects. The builders put the
// shared meshes of src/content/models on the renderers; a particle effect's renderer keeps none, as it only
// tints the particles.
class TemplateParts {
public:
    // A material with "_Color" set, shared by every copy of a template until a copy tints its own.
    static std::shared_ptr<Material> MakeMaterial(std::string name, Color color);

    static GameObject& Child(Scene& scene, GameObject& parent, std::string name,
                             Vector3 localPosition = Vector3::zero());
    static Renderer& AddRenderer(GameObject& object, std::shared_ptr<Material> material);
    // A particle effect with the authored look, tinted through a renderer on the same object.
    static ParticleEffect& AddEffect(GameObject& object, const EffectLook& look,
                                     std::shared_ptr<Material> material);
    // The same with a material of the effect's own colour.
    static ParticleEffect& AddEffect(GameObject& object, const EffectLook& look, const std::string& name);
};

}  // namespace wb

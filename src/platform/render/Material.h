#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Color.h"

namespace wb {

// Named colour and float properties read by the shaders ("_Color", "_OutlineColor", "_EmissionColor",
// "_HSV_S", "_Outline"). A value type: copying gives an independent material, which is how renderers make
// their per-object instances. Lookups take a string_view and never allocate; only the first Set of a new
// name does.
class Material {
public:
    Material() = default;
    explicit Material(std::string name) : name(std::move(name)) {}

    std::string name = "Material";

    void SetColor(std::string_view property, Color value);
    // A colour never set reads as transparent black.
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    // A float never set reads as 0.
    float GetFloat(std::string_view property) const;
    // Whether a colour or a float of this name has been set.
    bool HasProperty(std::string_view property) const;

    // Everything set, in the order first set; the backend walks these to fill its uniforms.
    const std::vector<std::pair<std::string, Color>>& colors() const { return colorProperties; }
    const std::vector<std::pair<std::string, float>>& floats() const { return floatProperties; }

private:
    // A handful of properties per material: a flat list beats a map for both lookup and copying.
    std::vector<std::pair<std::string, Color>> colorProperties;
    std::vector<std::pair<std::string, float>> floatProperties;
};

}  // namespace wb

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Color.h"

namespace wb {

// The properties the shaders read, each named once here (the names themselves are fixed by the look's
// design). Code names a property only through these.
namespace MaterialProperty {
// Colours: the tint of the vertex colours, the outline's colour, the glow added after lighting, and the
// rim light on faces turned away from the camera (alpha is its strength), which lifts a body's silhouette
// off a ground of its own shade.
inline constexpr std::string_view Color = "_Color";
inline constexpr std::string_view OutlineColor = "_OutlineColor";
inline constexpr std::string_view EmissionColor = "_EmissionColor";
inline constexpr std::string_view RimColor = "_RimColor";
// Floats: the saturation offset (below 0 it also lifts toward "_Color") and the outline's width.
inline constexpr std::string_view HsvS = "_HSV_S";
inline constexpr std::string_view Outline = "_Outline";
}  // namespace MaterialProperty

// Named colour and float properties read by the shaders: the MaterialProperty names, colours as colours
// and floats as floats; any other name or kind is a programming error that asserts, since nothing would
// ever draw it. A value type: copying gives an independent material, which is how renderers make their
// per-object instances. Lookups take a string_view and never allocate; only the first Set of a property
// does.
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

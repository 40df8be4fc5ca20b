/*
 * Stores a material's shader values in two flat lists, one for colours and one for floats, keyed
 * by property name. Each Set and Get asserts that the name is of its kind, then uses the shared
 * templates: SetProperty overwrites or appends, FindProperty returns a pointer or null. A name
 * therefore appears at most once per list, and reading an unset one adds no entry.
 */
#include "platform/render/Material.h"

#include "platform/core/Assert.h"

namespace wb {

namespace {

// A new colour property has to be listed here as well, or SetColor and GetColor assert on it.
bool IsColorProperty(const std::string_view property) {
    return property == MaterialProperty::Color || property == MaterialProperty::OutlineColor ||
           property == MaterialProperty::EmissionColor || property == MaterialProperty::RimColor;
}

bool IsFloatProperty(const std::string_view property) {
    return property == MaterialProperty::HsvS || property == MaterialProperty::Outline;
}

// The pointer leads into the list and a later append can invalidate it, so callers here copy or
// test it at once.
template <typename T>
const T* FindProperty(const std::vector<std::pair<std::string, T>>& list, const std::string_view property) {
    for (const auto& entry : list)
        if (entry.first == property) return &entry.second;
    return nullptr;
}

template <typename T>
void SetProperty(std::vector<std::pair<std::string, T>>& list, const std::string_view property,
                 const T& value) {
    for (auto& entry : list)
        if (entry.first == property) {
            entry.second = value;
            return;
        }
    list.emplace_back(std::string(property), value);
}

}  // namespace

void Material::SetColor(const std::string_view property, const Color value) {
    WB_ASSERT(IsColorProperty(property), "not a colour property of the shaders (see MaterialProperty)");
    SetProperty(colorProperties, property, value);
}

Color Material::GetColor(const std::string_view property) const {
    WB_ASSERT(IsColorProperty(property), "not a colour property of the shaders (see MaterialProperty)");
    const Color* found = FindProperty(colorProperties, property);
    return found ? *found : Color::clear();
}

void Material::SetFloat(const std::string_view property, const float value) {
    WB_ASSERT(IsFloatProperty(property), "not a float property of the shaders (see MaterialProperty)");
    SetProperty(floatProperties, property, value);
}

float Material::GetFloat(const std::string_view property) const {
    WB_ASSERT(IsFloatProperty(property), "not a float property of the shaders (see MaterialProperty)");
    const float* found = FindProperty(floatProperties, property);
    return found ? *found : 0.0f;
}

bool Material::HasProperty(const std::string_view property) const {
    WB_ASSERT(IsColorProperty(property) || IsFloatProperty(property), "not a property of the shaders");
    // An entry holding its default still counts: after SetFloat with 0 this is true, though
    // GetFloat reads 0 either way.
    return FindProperty(colorProperties, property) || FindProperty(floatProperties, property);
}

}  // namespace wb

#include "platform/render/Material.h"

namespace wb {

namespace {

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
    SetProperty(colorProperties, property, value);
}

Color Material::GetColor(const std::string_view property) const {
    const Color* found = FindProperty(colorProperties, property);
    return found ? *found : Color::clear();
}

void Material::SetFloat(const std::string_view property, const float value) {
    SetProperty(floatProperties, property, value);
}

float Material::GetFloat(const std::string_view property) const {
    const float* found = FindProperty(floatProperties, property);
    return found ? *found : 0.0f;
}

bool Material::HasProperty(const std::string_view property) const {
    return FindProperty(colorProperties, property) || FindProperty(floatProperties, property);
}

}  // namespace wb

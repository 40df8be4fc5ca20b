#pragma once

#include <array>
#include <string>
#include <string_view>

namespace wb {

class GameObject;
class RectTransform;

// The skill menu's icons, drawn in code from discs and bars in the colours of their skills. Content names
// them (content/skills.json: "icon").
namespace SkillIcons {

inline constexpr std::array<std::string_view, 7> kNames{
    "moveSpeed", "fireRate", "damage", "moreBullet", "rotDefender", "pet", "electricBullet"};

bool Has(std::string_view name);
// The names, comma-separated, for messages.
std::string List();
// The icon of that name under `parent`, filling it; the object is named after the icon.
GameObject& Draw(RectTransform& parent, std::string_view name);

}  // namespace SkillIcons

}  // namespace wb

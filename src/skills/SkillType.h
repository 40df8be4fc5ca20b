#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace wb {

class SkillType {
public:
    enum class Type : int32_t {
        MOVESPEED = 0,
        FIRERATE = 1,
        DAMAGE = 2,
        MOREBULLET = 3,
        ROTDEFENDER = 4,
        PET = 5,
        ELECTRICBULLET = 6,
    };

    static constexpr int kCount = 7;

    // The kinds' names in the order of their numbers, as content and reports spell them.
    static constexpr std::array<std::string_view, kCount> kNames{
        "MOVESPEED", "FIRERATE", "DAMAGE", "MOREBULLET", "ROTDEFENDER", "PET", "ELECTRICBULLET"};

    static constexpr int Number(const Type type) { return static_cast<int>(type); }
    static constexpr std::string_view Name(const Type type) { return kNames[static_cast<size_t>(type)]; }
};

}  // namespace wb

/*
 * Gives the skill kinds fixed 32-bit values, 0 to 6, scoped inside a class.
 */
#pragma once

#include <cstdint>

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
};

}  // namespace wb

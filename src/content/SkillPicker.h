#pragma once

#include <optional>
#include <string_view>

#include "skills/SkillType.h"

namespace wb {

class Random;

// Chooses on the skill menu for a player who is not there: the headless runner, the tests that play
// whole runs.
enum class SkillPick { First, Random, Best };

// `best` takes the first kind of this list among the offers: firepower first, then companions, speed last.
inline constexpr SkillType::Type kBestSkillOrder[] = {
    SkillType::Type::DAMAGE,         SkillType::Type::MOREBULLET,  SkillType::Type::FIRERATE,
    SkillType::Type::ELECTRICBULLET, SkillType::Type::ROTDEFENDER, SkillType::Type::PET,
    SkillType::Type::MOVESPEED,
};

// "first", "random" or "best".
std::optional<SkillPick> ParseSkillPick(std::string_view name);

// When the run's skill menu is open, taps one entry as `pick` says (`random` draws from `random`) and
// returns true; otherwise does nothing.
bool PickSkill(SkillPick pick, Random& random);

}  // namespace wb

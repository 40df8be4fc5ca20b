/*
 * Makes the menu choice by clicking the chosen offer's own button, so the pick runs through the
 * same handler as a tap on the card. The open menu is reached through the static SkillManager
 * pointer.
 */
#include "content/SkillPicker.h"

#include <algorithm>
#include <iterator>

#include "platform/random/Random.h"
#include "platform/ui/Button.h"
#include "skills/SkillBarUI.h"
#include "skills/SkillManager.h"

namespace wb {

namespace {

// The place in kBestSkillOrder of an entry's kind.
std::ptrdiff_t Preference(const SkillBarUI& entry) {
    // A kind missing from the list gets the list's length, so it ranks behind every listed kind.
    return std::find(std::begin(kBestSkillOrder), std::end(kBestSkillOrder), entry.skilltype) -
           std::begin(kBestSkillOrder);
}

}  // namespace

std::optional<SkillPick> ParseSkillPick(const std::string_view name) {
    if (name == "first") return SkillPick::First;
    if (name == "random") return SkillPick::Random;
    if (name == "best") return SkillPick::Best;
    return std::nullopt;
}

bool PickSkill(const SkillPick pick, Random& random) {
    SkillManager* skills = SkillManager::skillManager;
    // Leaving here also keeps the random sequence untouched, and an empty offer list never reaches
    // the indexing below.
    if (!skills || !skills->IsMenuOpen() || skills->offers.empty()) return false;
    const std::vector<SkillBarUI*>& offers = skills->offers;
    size_t chosen = 0;
    if (pick == SkillPick::Random) {
        chosen = static_cast<size_t>(random.Range(0, static_cast<int>(offers.size())));
    } else if (pick == SkillPick::Best) {
        // The lowest place wins, and a tie goes to the earlier offer. Offers of MOVESPEED, PET and
        // FIRERATE rank 6, 5 and 2, so index 2 is chosen.
        chosen = static_cast<size_t>(std::min_element(offers.begin(), offers.end(),
                                                      [](const SkillBarUI* a, const SkillBarUI* b) {
                                                          return Preference(*a) < Preference(*b);
                                                      }) -
                                     offers.begin());
    }
    return offers[chosen]->button->Click();
}

}  // namespace wb

#pragma once

namespace wb {

class GameObject;
struct Content;

// Adds the two skills that bring companions (the pet and the defender ring) to the run's skill object,
// with the templates of what they bring built from `content`.
void AddCompanionSkills(GameObject& skillsObj, const Content& content);

}  // namespace wb

#pragma once

namespace wb {

// A passive skill the skill menu can apply. One choice is one DoIt with the chosen entry's amount; nothing
// a skill does is undone during the run.
class MainSkill {
public:
    virtual ~MainSkill() = default;
    virtual void DoIt(float skillAmount) = 0;

protected:
    MainSkill() = default;
    MainSkill(const MainSkill&) = default;
    MainSkill& operator=(const MainSkill&) = default;
};

}  // namespace wb

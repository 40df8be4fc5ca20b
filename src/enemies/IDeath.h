#pragma once

namespace wb {

// An enemy's hit flash and death animation, beside its controller on the same object.
class IDeath {
public:
    virtual ~IDeath() = default;
    virtual void Death() = 0;
    virtual void BlinkAnim() = 0;
};

}  // namespace wb

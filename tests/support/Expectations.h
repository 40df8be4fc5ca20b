#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace wb::test {

// Each component within `tolerance`; a failure names the component that is off.
inline void ExpectNear(const Vector3 actual, const Vector3 expected, const float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Both components within 1e-4; a failure says which case it was.
inline void ExpectNear(const Vector2 actual, const Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

}  // namespace wb::test

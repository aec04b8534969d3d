#pragma once
#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Platform::Math::Testing {

// Componentwise closeness; the types' own == is approximate at 1e-5 and would hide drift.
inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "actual " << actual << ", expected " << expected;
}

inline void ExpectNear(const Vector2& actual, const Vector2& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "actual " << actual << ", expected " << expected;
}

// Same rotation: both turn the three axes to the same place (q and -q count as the same).
inline void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, float tolerance = 1e-5f) {
    SCOPED_TRACE(::testing::Message() << "actual " << actual << ", expected " << expected);
    ExpectNear(actual * Vector3::right(), expected * Vector3::right(), tolerance);
    ExpectNear(actual * Vector3::up(), expected * Vector3::up(), tolerance);
    ExpectNear(actual * Vector3::forward(), expected * Vector3::forward(), tolerance);
}

}  // namespace Platform::Math::Testing

#pragma once

namespace Platform::Math {

// The engine's global random generator: xorshift128, seeded from the system's entropy on first use
// unless InitState fixed a seed (tests call InitState to be deterministic). One shared stream; call it from the main thread only.
class Random {
public:
    static void InitState(int seed);
    // A float in [0, 1], both ends included.
    static float value();
    // An int in [minInclusive, maxExclusive); min when they are equal; when min > max, one in (max, min].
    static int Range(int minInclusive, int maxExclusive);
    // A float between the two, both included, in either order.
    static float Range(float minInclusive, float maxInclusive);
};

}  // namespace Platform::Math

/*
 * Draws ints and floats from one shared xorshift generator. It is seeded from random_device on
 * first use, and InitState replaces that state to make the following sequence repeatable. Results
 * after a seed depend on the order and number of draws.
 */
#include "platform/math/Random.h"

#include <cstdint>
#include <random>

#include "platform/math/Mathf.h"

namespace Platform::Math {

namespace {

struct Xorshift128 {
    std::uint32_t s0, s1, s2, s3;

    void Seed(std::uint32_t seed) {
        s0 = seed;
        // The added 1 keeps a seed of 0 from giving an all-zero state, from which Next would
        // return only zeros.
        s1 = s0 * 1812433253u + 1u;
        s2 = s1 * 1812433253u + 1u;
        s3 = s2 * 1812433253u + 1u;
    }

    std::uint32_t Next() {
        std::uint32_t t = s0 ^ (s0 << 11);
        s0 = s1;
        s1 = s2;
        s2 = s3;
        s3 = s3 ^ (s3 >> 19) ^ t ^ (t >> 8);
        return s3;
    }
};

Xorshift128& Generator() {
    static Xorshift128 generator = [] {
        Xorshift128 g{};
        g.Seed(std::random_device{}());
        return g;
    }();
    return generator;
}

}  // namespace

void Random::InitState(int seed) { Generator().Seed(static_cast<std::uint32_t>(seed)); }

// Dividing 23 random bits by their maximum makes both 0 and 1 reachable.
float Random::value() { return static_cast<float>(Generator().Next() & 0x7FFFFFu) / 8388607.0f; }

int Random::Range(int minInclusive, int maxExclusive) {
    // Avoids a remainder by zero and uses up no draw.
    if (minInclusive == maxExclusive) return minInclusive;
    std::uint32_t r = Generator().Next();
    auto min = static_cast<std::uint32_t>(minInclusive);
    auto max = static_cast<std::uint32_t>(maxExclusive);
    // Unsigned arithmetic: the span of any two ints fits, and the result wraps back into int.
    if (maxExclusive > minInclusive) return static_cast<int>(min + r % (max - min));
    // Reversed bounds count downwards: Range(5, 2) gives 5, 4 or 3.
    return static_cast<int>(min - r % (min - max));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return Mathf::LerpUnclamped(minInclusive, maxInclusive, value());
}

}  // namespace Platform::Math

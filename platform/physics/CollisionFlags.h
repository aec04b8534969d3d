/*
 * Lets the touch flags of a move be joined, masked and tested without casts, since an enum class
 * has no bitwise operators of its own.
 */
#pragma once

namespace Platform::Physics {

// Where a CharacterController's last move touched something.
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
// With Sides | Below = 5, Any(flags & Below) is true (5 & 4 = 4), while Any(flags & Above) is
// false (5 & 2 = 0).
constexpr bool Any(CollisionFlags f) { return f != CollisionFlags::None; }

}  // namespace Platform::Physics

#pragma once
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Platform::Physics {
class BoxCollider;
class Collider;
}  // namespace Platform::Physics

namespace Orvik::Battle {

class CharacterBehaviour;

// A hiding place made of the box colliders on its object and below it. Each fixed step it finds
// the characters whose hit colliders overlap a box, tells each one entering or leaving, and makes
// enemies standing in the same area reveal each other.
class StealthArea : public Platform::Core::Behaviour {
public:
    static constexpr std::size_t MaxHitColliders = 32;

    StealthArea() = default;
    StealthArea(const StealthArea& other) : Behaviour(other) {}

    // The characters inside, in the order they came in.
    std::vector<CharacterBehaviour*> EnteredCharacters() const;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    // The characters overlapping the boxes this step: each box's distinct ones, box after box.
    std::vector<CharacterBehaviour*> Overlapping();

    std::vector<Platform::Core::Ref<CharacterBehaviour>> enteredCharacters;
    std::array<Platform::Physics::Collider*, MaxHitColliders> hitColliders{};
    std::vector<Platform::Core::Ref<Platform::Physics::BoxCollider>> boxColliders;
};

}  // namespace Orvik::Battle

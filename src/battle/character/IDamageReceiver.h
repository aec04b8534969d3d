#pragma once
#include <cstdint>

namespace Platform::Core {
class GameObject;
class Transform;
}  // namespace Platform::Core

namespace Orvik::Battle {

class CharacterBehaviour;

// Everything that takes damage: characters and breakable stage objects. The receiver's object
// carries its network object and, for characters, the CharacterBehaviour.
class IDamageReceiver {
public:
    virtual ~IDamageReceiver() = default;
    // Predicted damage on the shown value only.
    virtual void TakeGhostDamage(std::int32_t value) = 0;
    // Returns the damage applied.
    virtual std::int32_t TakeActualDamage(std::int32_t value) = 0;
    virtual void TakeTimeUpDamage(std::int32_t value) = 0;
    virtual std::int32_t ActualHp() const = 0;
    virtual void Attacked(CharacterBehaviour* from) = 0;
    virtual bool IsDamageReceivable(const CharacterBehaviour* from) const = 0;
    virtual Platform::Core::Transform* DamageReceiverTransform() const = 0;
    virtual Platform::Core::GameObject* DamageReceiverObject() const = 0;
    // The character behind this receiver, none for a stage object.
    virtual CharacterBehaviour* AsCharacter() { return nullptr; }
    virtual const CharacterBehaviour* AsCharacter() const { return nullptr; }
};

}  // namespace Orvik::Battle

#pragma once
#include <memory>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "src/battle/character/ICharacterState.h"

namespace Orvik::Battle {

class ICharacterSkillStateContext;
class InGameWeaponItem;

// A skill attacking with a weapon of its own: the controlling peer equips a one-use weapon and
// pulls its trigger, every peer plays the skill's attack motion, then the previous item returns.
class CharacterSkillAttackState : public ICharacterState {
public:
    explicit CharacterSkillAttackState(ICharacterSkillStateContext& context);
    ~CharacterSkillAttackState() override;

    CharacterStateType Type() const override { return CharacterStateType::SkillAttack; }
    bool Invincible() const override { return false; }
    bool CanAim() const override { return true; }
    void Start() override;
    void End() override;
    void FixedUpdate() override;
    void AfterInputUpdate(float deltaTime) override;

    ICharacterSkillStateContext& Context;
    const std::string WeaponMasterDataId;

    bool IsCompleted() const { return isCompleted; }
    // The sequence failed; the next fixed step gives the character back to Default.
    bool IsFailed() const { return isFailed; }

private:
    Platform::Async::Task<> Do(Platform::Async::CancellationToken token);
    Platform::Async::Task<std::shared_ptr<InGameWeaponItem>> CreateWeaponItem();
    Platform::Async::Task<> PlayActiveSkillAnimation(Platform::Async::CancellationToken token);

    Platform::Async::CancellationTokenSource cts;
    bool isCompleted = false;
    bool isFailed = false;
};

}  // namespace Orvik::Battle

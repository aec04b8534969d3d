#include "src/battle/character/CharacterSkillAttackState.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "src/battle/character/ICharacterSkillStateContext.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/masterdata/AbstractInGameItemMasterData.h"
#include "src/masterdata/WeaponMasterData.h"

namespace Orvik::Battle {

CharacterSkillAttackState::CharacterSkillAttackState(ICharacterSkillStateContext& context)
    : Context(context), WeaponMasterDataId(context.StateSkillAttackWeaponMasterId()) {}

CharacterSkillAttackState::~CharacterSkillAttackState() {
    if (!cts.IsCancellationRequested()) cts.Cancel();
}

void CharacterSkillAttackState::Start() { Do(cts.Token()).Forget(); }

// Once `token` is cancelled the state may be gone: nothing of it is touched after that.
Platform::Async::Task<> CharacterSkillAttackState::Do(Platform::Async::CancellationToken token) {
    auto& context = Context;
    const std::string previousItemId = context.StateCurrentItemId();
    // Watched from the start: a press and its release may both come before the motion ends.
    auto released = std::make_shared<bool>(false);
    auto releaseWatch = context.CompositionOnTriggerRequest().Subscribe([released](bool pressed) {
        if (!pressed) *released = true;
    });
    bool weaponEquipped = false;
    std::exception_ptr failure;
    try {
        if (context.ControlEnabled()) {
            auto weapon = co_await CreateWeaponItem();
            token.ThrowIfCancellationRequested();
            co_await context.CompositionLoadWeapon(weapon);
            token.ThrowIfCancellationRequested();
            context.StateSetCurrentWeapon(*weapon);
            weaponEquipped = true;
            context.StateTriggerWeapon(true);
        }
        co_await PlayActiveSkillAnimation(token);
        auto releasedWait = Platform::Async::WaitUntil([released] { return *released; }, token);
        co_await releasedWait;
    } catch (...) {
        failure = std::current_exception();
    }
    releaseWatch->Dispose();
    if (token.IsCancellationRequested()) co_return;
    if (failure) {
        // A failed attack must not hold the character here: the next fixed step lets it go, with
        // the item it held before when the skill's weapon was already in its hands.
        Platform::Core::Debug::LogException(failure);
        if (weaponEquipped) context.ChangeCurrentItem(previousItemId);
        isFailed = true;
        co_return;
    }
    context.ChangeCurrentItem(previousItemId);
    isCompleted = true;
}

Platform::Async::Task<std::shared_ptr<InGameWeaponItem>> CharacterSkillAttackState::CreateWeaponItem() {
    // Copied before the lookup: the state may be gone when it answers.
    auto& context = Context;
    const std::string id = WeaponMasterDataId;
    auto record = co_await context.GetItemMasterData(id);
    auto weaponMasterData = std::dynamic_pointer_cast<const MasterData::WeaponMasterData>(record);
    if (!weaponMasterData) throw std::invalid_argument("The skill attack's item " + id + " is no weapon.");
    co_return context.CreateNewWeapon(std::move(weaponMasterData));
}

Platform::Async::Task<> CharacterSkillAttackState::PlayActiveSkillAnimation(Platform::Async::CancellationToken token) {
    auto& context = Context;
    switch (context.StateActiveSkillMotionType()) {
    case ActiveSkillMotionType::None:
    case ActiveSkillMotionType::SkillMotion:
    case ActiveSkillMotionType::ApproachTerminal:
    case ActiveSkillMotionType::BeforeTimeline:
    case ActiveSkillMotionType::AfterTimeline: co_return;
    case ActiveSkillMotionType::AttackSkill:
        if (auto survivor = context.BodyPlaySurvivorActiveSkillAnimation(token)) {
            co_await *survivor;
        } else if (auto immortal = context.BodyPlayImmortalKillerActiveSkillAnimation(token)) {
            co_await *immortal;
        }
        co_return;
    }
    throw std::out_of_range("ActiveSkillMotionType");
}

void CharacterSkillAttackState::FixedUpdate() {
    if (isCompleted || isFailed) Context.SetState(CharacterStateType::Default);
}

void CharacterSkillAttackState::AfterInputUpdate(float deltaTime) {
    // The character walks on, and only the attack press reaches the weapon.
    auto& input = Context.CurrentInput();
    const bool attack = input.Buttons.AttackPressed();
    input.ClearButtons();
    input.Buttons.SetAttackPressed(attack);
    Context.Move(input, deltaTime);
}

void CharacterSkillAttackState::End() {
    if (!cts.IsCancellationRequested()) cts.Cancel();
    cts.Dispose();
}

}  // namespace Orvik::Battle

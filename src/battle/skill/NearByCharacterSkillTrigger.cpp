/*
 * Polls for an accepted character near the owner and feeds the result into isSatisfy, whose
 * changes drive Fire. Attach must run first, since Update does nothing without an owner.
 */
#include "src/battle/skill/NearByCharacterSkillTrigger.h"

#include "platform/core/Transform.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Battle {

NearByCharacterSkillTrigger::NearByCharacterSkillTrigger(const NearByCharacterSkillTrigger& other)
    : AbstractSkillTrigger(other),
      range(other.range),
      ignoreSelf(other.ignoreSelf),
      filter(other.filter),
      isInverse(other.isInverse) {}

void NearByCharacterSkillTrigger::Attach(CharacterBehaviour* owner) {
    Owner = owner;
    // Skip(1) drops the value the property hands over on subscribing, so attaching alone does not
    // fire.
    Platform::Reactive::AddTo(isSatisfy.Skip(1).Subscribe([this](bool satisfied) {
        if (satisfied) Fire();
    }), this);
}

void NearByCharacterSkillTrigger::Update() {
    auto* owner = Owner.get();
    auto* environment = GameEnvironment::Instance();
    if (!owner || !environment) return;
    const auto origin = owner->transform()->position();
    bool any = false;
    for (auto* character : environment->characters()) {
        // Compares squares to avoid a root: range 3 accepts a squared distance up to 9, the edge
        // included.
        if ((character->transform()->position() - origin).sqrMagnitude() > range * range) continue;
        if (!character->AreSameContext(owner->gameObject())) continue;
        if (ignoreSelf && character == owner) continue;
        if (!filter.IsTarget(character)) continue;
        any = true;
        break;
    }
    // Written on every update; the property passes on only changes, so a character who stays near
    // fires once.
    isSatisfy.SetValue(isInverse ? !any : any);
}

}  // namespace Orvik::Battle

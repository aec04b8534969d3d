/*
 * Passes requests made on the character to its sensor, skills, composition and body, or to a lock
 * device terminal, casting to the narrower type where one is needed. When the part is absent or of
 * another type, the answer is a neutral value or nothing happens, so callers need not know
 * beforehand what kind of character or target they have.
 */
#include "platform/reactive/Observable.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/body/IImmortalKillerBody.h"
#include "src/battle/body/ISurvivorBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/InGameSkill.h"
#include "src/battle/world/LockDeviceTerminal.h"

namespace Orvik::Battle {

void CharacterBehaviour::StateSetContextualActionTarget(IContextualActionTarget* target) {
    if (auto* characterSensor = Sensor()) characterSensor->SetContextualActionTarget(target);
}

ActiveSkillMotionType CharacterBehaviour::StateActiveSkillMotionType() const {
    auto* skills = Skill();
    if (!skills || !skills->ActiveSkill()) return ActiveSkillMotionType::None;
    return skills->ActiveSkill()->ActiveSkillMotionType();
}

Platform::Reactive::Observable<bool> CharacterBehaviour::CompositionOnTriggerRequest() const {
    // The stream is chosen at the moment of the call. Someone who subscribes while there is no
    // composition receives nothing, even if one is set later.
    if (!composition) return Platform::Reactive::Observable<bool>::Never();
    return composition->OnTriggerRequest();
}

CharacterBehaviour::BodySequence CharacterBehaviour::BodyPlaySurvivorActiveSkillAnimation(
    Platform::Async::CancellationToken cancellation) {
    auto* survivor = dynamic_cast<ISurvivorBody*>(Body());
    // An empty optional tells the caller that this body has no such animation and that nothing was
    // started.
    if (!survivor) return std::nullopt;
    return survivor->PlayActiveSkillAnimation(cancellation);
}

CharacterBehaviour::BodySequence CharacterBehaviour::BodyPlayImmortalKillerActiveSkillAnimation(
    Platform::Async::CancellationToken cancellation) {
    auto* immortal = dynamic_cast<IImmortalKillerBody*>(Body());
    if (!immortal) return std::nullopt;
    return immortal->PlayActiveSkillAnimation(cancellation);
}

// The seat can be null, for a target that is no terminal. ReturnSeat needs the terminal as well as
// the seat, so the caller has to keep both.
Platform::Core::Transform* CharacterBehaviour::RentSeat(IContextualActionTarget* terminal) {
    auto* lockDeviceTerminal = dynamic_cast<LockDeviceTerminal*>(terminal);
    return lockDeviceTerminal ? lockDeviceTerminal->RentSeat(this) : nullptr;
}

void CharacterBehaviour::ReturnSeat(IContextualActionTarget* terminal, Platform::Core::Transform* seat) {
    if (auto* lockDeviceTerminal = dynamic_cast<LockDeviceTerminal*>(terminal)) lockDeviceTerminal->ReturnSeat(seat);
}

}  // namespace Orvik::Battle

#include "src/network/BattleSession.h"

#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/NetworkCharacter.h"
#include "src/battle/world/GameEnvironment.h"

namespace Orvik::Network {

using Battle::CharacterBehaviour;
using Platform::Core::Ref;

namespace {

// What a replayed stream kept, without the characters destroyed since.
Platform::Reactive::Observable<CharacterBehaviour*> LiveCharacters(
    const Platform::Reactive::Observable<Ref<CharacterBehaviour>>& kept) {
    return kept.Where([](const Ref<CharacterBehaviour>& character) { return static_cast<bool>(character); })
        .Select([](const Ref<CharacterBehaviour>& character) { return character.get(); });
}

}  // namespace

BattleSession::BattleSession() = default;

BattleSession::Observable<CharacterBehaviour*> BattleSession::OnLocalControlCharacterChanged() const {
    return LiveCharacters(onLocalControlCharacterChanged_);
}

BattleSession::Observable<CharacterBehaviour*> BattleSession::OnSurvivorJoin() const {
    return LiveCharacters(onSurvivorJoin_);
}

BattleSession::BattleSession(const BattleSession& other) : UniqueBehaviour<BattleSession>(other) {}

void BattleSession::Awake() {
    UniqueBehaviour<BattleSession>::Awake();
    if (duplicatedInstance) return;
    Platform::Reactive::AddTo(OnLocalControlCharacterChanged().Subscribe([this](CharacterBehaviour* character) {
        localControlCharacter_ = character;
        UpdateListenerCharacter();
        UpdateVisibility();
    }),
                              this);
}

void BattleSession::AddCharacter(Battle::NetworkCharacter* character) {
    if (!character) return;
    Platform::Core::Ref<Battle::NetworkCharacter> ref(character);
    Platform::Reactive::AddTo(character->OnLocalControlActive().Subscribe([this, ref](Unit) {
        if (auto* c = ref.get()) onLocalControlCharacterChanged_.OnNext(c->CharacterBehaviour());
    }),
                              this);
    auto* behaviour = character->CharacterBehaviour();
    if (behaviour && behaviour->IsSurvivor()) onSurvivorJoin_.OnNext(behaviour);
    UpdateVisibility();
    auto* local = LocalControlCharacter();
    auto* voice = behaviour ? behaviour->VoiceController() : nullptr;
    if (local && voice) voice->SetListenerCharacter(local);
}

void BattleSession::RemoveCharacter(MasterData::InGameCharacterRole role, std::int32_t characterBehaviourInstanceId) {
    if (role == MasterData::InGameCharacterRole::Survivor) onSurvivorLeave_.OnNext(characterBehaviourInstanceId);
}

void BattleSession::UpdateVisibility() {
    ForEachInitialisedCharacter([](CharacterBehaviour& character, CharacterBehaviour* local) {
        if (auto* body = character.Body()) body->SetVisibilitySubject(local);
    });
}

void BattleSession::UpdateListenerCharacter() {
    ForEachInitialisedCharacter([](CharacterBehaviour& character, CharacterBehaviour* local) {
        if (auto* voice = character.VoiceController()) voice->SetListenerCharacter(local);
    });
}

// Nothing without a local control character.
void BattleSession::ForEachInitialisedCharacter(const std::function<void(CharacterBehaviour&, CharacterBehaviour*)>& action) {
    auto* local = LocalControlCharacter();
    auto* environment = Battle::GameEnvironment::Instance();
    if (!local || !environment) return;
    for (auto* character : environment->characters())
        if (character->IsInitialized()) action(*character, local);
}

}  // namespace Orvik::Network

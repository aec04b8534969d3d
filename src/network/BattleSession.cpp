/*
 * Keeps the list of started characters and points each initialised one at the character this peer
 * controls. A character's local-control signal goes into a replayed subject, and the session's own
 * subscription from Awake stores it and refreshes listeners and visibility. Characters are held by
 * reference objects that are tested before use, since a character can be destroyed while still
 * listed or kept for replay.
 */
#include "src/network/BattleSession.h"

#include <algorithm>

#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/network/AbstractNetworkCharacter.h"

namespace Orvik::Network {

using Battle::CharacterBehaviour;
using Platform::Core::Ref;

namespace {

// What a replayed stream kept, without the characters destroyed since.
Platform::Reactive::Observable<CharacterBehaviour*> LiveCharacters(
    const Platform::Reactive::Observable<Ref<AbstractNetworkCharacter>>& kept) {
    return kept
        .Select([](const Ref<AbstractNetworkCharacter>& character) {
            auto* face = character.get();
            return face ? face->CharacterBehaviour() : nullptr;
        })
        .Where([](CharacterBehaviour* character) { return character != nullptr; });
}

}  // namespace

BattleSession::BattleSession() = default;

// Only the base is copied. The character list, the local character and all the streams of the copy
// start fresh, so subscribers of the source hear nothing from it.
BattleSession::BattleSession(const BattleSession& other) : UniqueBehaviour<BattleSession>(other) {}

CharacterBehaviour* BattleSession::LocalControlCharacter() const {
    auto* face = localControlCharacter_.get();
    return face ? face->CharacterBehaviour() : nullptr;
}

BattleSession::Observable<CharacterBehaviour*> BattleSession::OnLocalControlCharacterChanged() const {
    return LiveCharacters(onLocalControlCharacterChanged_);
}

BattleSession::Observable<CharacterBehaviour*> BattleSession::OnSurvivorJoin() const {
    return LiveCharacters(onSurvivorJoin_);
}

void BattleSession::Awake() {
    UniqueBehaviour<BattleSession>::Awake();
    // A duplicate stops before subscribing, so it does not follow local-control changes.
    if (duplicatedInstance) return;
    Platform::Reactive::AddTo(onLocalControlCharacterChanged_.AsObservable().Subscribe([this](const Ref<AbstractNetworkCharacter>& character) {
        if (!character || !character->CharacterBehaviour()) return;
        // Stored before the two updates, because both read the local character back through
        // LocalControlCharacter.
        localControlCharacter_ = character;
        UpdateListenerCharacter();
        UpdateVisibility();
    }),
                              this);
}

void BattleSession::AddCharacter(AbstractNetworkCharacter* character) {
    if (!character) return;
    Ref<AbstractNetworkCharacter> ref(character);
    // Entries of destroyed characters are dropped at each registration, as RemoveCharacter leaves
    // the list alone.
    std::erase_if(characters_, [](const Ref<AbstractNetworkCharacter>& known) { return !known; });
    if (std::find(characters_.begin(), characters_.end(), ref) == characters_.end()) characters_.push_back(ref);
    Platform::Reactive::AddTo(character->OnLocalControlActive().Subscribe([this, ref](Unit) {
        // This subscription is bound to the session and not to the character, so the reference is
        // tested again when the signal comes.
        if (ref) onLocalControlCharacterChanged_.OnNext(ref);
    }),
                              this);
    if (character->IsSurvivor()) onSurvivorJoin_.OnNext(ref);
    UpdateVisibility();
    // The newcomer missed earlier listener updates, so it gets the current local character
    // directly. Unlike the walk below, this does not wait for IsInitialized.
    if (auto* local = LocalControlCharacter()) character->SetListenerCharacter(local);
}

void BattleSession::RemoveCharacter(MasterData::InGameCharacterRole role, std::int32_t characterBehaviourInstanceId) {
    // Only survivors are announced as leaving; for other roles the call has no effect.
    if (role == MasterData::InGameCharacterRole::Survivor) onSurvivorLeave_.OnNext(characterBehaviourInstanceId);
}

void BattleSession::UpdateVisibility() {
    ForEachInitialisedCharacter([](AbstractNetworkCharacter& character, CharacterBehaviour* local) {
        character.SetVisibilitySubject(local);
    });
}

void BattleSession::UpdateListenerCharacter() {
    ForEachInitialisedCharacter([](AbstractNetworkCharacter& character, CharacterBehaviour* local) {
        character.SetListenerCharacter(local);
    });
}

// Nothing without a local control character. A walk over a copy: a callee may start another.
void BattleSession::ForEachInitialisedCharacter(const std::function<void(AbstractNetworkCharacter&, CharacterBehaviour*)>& action) {
    // Read once before the walk, so each character is given the same local character even if a
    // callee changes it meanwhile.
    auto* local = LocalControlCharacter();
    if (!local) return;
    auto characters = characters_;
    for (const auto& character : characters)
        if (auto* face = character.get(); face && face->IsInitialized()) action(*face, local);
}

}  // namespace Orvik::Network

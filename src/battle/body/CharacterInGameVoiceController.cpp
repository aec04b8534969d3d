/*
 * Decides which voices of a character its listener gets to hear, and starts and cuts them on the
 * character's voice player. Request only filters by definition, busy state and cool time, then
 * publishes the id; Play does the starting, after CanPlay has weighed side, distance and target.
 * Update repeats that check each frame for the voice last started and, when the listener is the
 * character itself, keeps the breathing in step with the body. Attach has to come first: without a
 * player Request, Play and Update do nothing.
 */
#include "src/battle/body/CharacterInGameVoiceController.h"

#include <stdexcept>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "src/battle/character/CharacterComposition.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/sound/VoicePlayer.h"

namespace Orvik::Battle {

using Sound::InGameVoiceTarget;
using Sound::VoiceId;
using PlayerRole = SharedModels::PlayerRole;

namespace {

// A mimic survivor speaks and listens from the survivors' side.
PlayerRole SideOf(const CharacterBehaviour& character) {
    if (character.IsMimicSurvivor()) return PlayerRole::Survivor;
    return CharacterBehaviour::CharacterRoleToPlayerRole(character.CharacterRole);
}

bool IsBreath(VoiceId id) { return id == VoiceId::BreathA || id == VoiceId::BreathB || id == VoiceId::BreathC; }

}  // namespace

CharacterInGameVoiceController::CharacterInGameVoiceController() = default;
// Only the base is copied; a copy has no owner, player, listener or cool times until it is
// attached and given a listener of its own.
CharacterInGameVoiceController::CharacterInGameVoiceController(const CharacterInGameVoiceController& other)
    : Behaviour(other) {}
CharacterInGameVoiceController::~CharacterInGameVoiceController() = default;

void CharacterInGameVoiceController::Attach(Battle::CharacterBehaviour& value) {
    owner = &value;
    auto* composition = value.Composition();
    // Read once, so the composition must already hold its player when this runs.
    voicePlayer = composition ? composition->VoicePlayer() : nullptr;
}

void CharacterInGameVoiceController::SetListenerCharacter(Battle::CharacterBehaviour* value) { listenerCharacter = value; }

Battle::CharacterBehaviour* CharacterInGameVoiceController::Owner() const { return owner.get(); }
Battle::CharacterBehaviour* CharacterInGameVoiceController::ListenerCharacter() const { return listenerCharacter.get(); }
Sound::VoicePlayer* CharacterInGameVoiceController::VoicePlayer() const { return voicePlayer.get(); }

bool CharacterInGameVoiceController::IsSelf() const {
    auto* listener = listenerCharacter.get();
    // Without the null test an unset listener and an unset owner would count as the same
    // character.
    return listener && listener == owner.get();
}

bool CharacterInGameVoiceController::IsBusy() const {
    if (!IsPlaying()) return false;
    // Breathing does not block a call. A playing player with no current voice yields None here and
    // counts as busy.
    return !IsBreath(PlayingVoice());
}

VoiceId CharacterInGameVoiceController::PlayingVoice() const {
    auto* player = voicePlayer.get();
    if (!player || !player->IsPlaying()) return VoiceId::None;
    const auto* current = player->CurrentVoice();
    return current ? current->VoiceId() : VoiceId::None;
}

bool CharacterInGameVoiceController::IsPlaying() const {
    auto* player = voicePlayer.get();
    return player && player->IsPlaying();
}

bool CharacterInGameVoiceController::IsAvailableCall() const { return !IsBusy(); }

bool CharacterInGameVoiceController::CanPlay(VoiceId voiceId) const {
    // The character's own voices skip distance and target, and pass even without a player.
    if (IsSelf()) return true;
    auto* listener = listenerCharacter.get();
    if (!listener) return false;
    auto* speaker = owner.get();
    auto* player = voicePlayer.get();
    if (!speaker || !player) return false;
    const float distance =
        Platform::Math::Vector3::Distance(speaker->transform()->position(), listener->transform()->position());
    if (!player->IsHearable(voiceId, SideOf(*speaker), SideOf(*listener), distance)) return false;
    switch (player->VoiceTarget(voiceId)) {
    // The listener is someone else by this point, so a voice meant for its speaker alone is
    // refused.
    case InGameVoiceTarget::Self: return false;
    case InGameVoiceTarget::SelfAndSurvivor: return listener->IsSurvivorOrMimicSurvivor();
    case InGameVoiceTarget::SelfAndNotSurvivor: return !listener->IsSurvivorOrMimicSurvivor();
    case InGameVoiceTarget::All: return true;
    }
    return false;
}

void CharacterInGameVoiceController::Request(VoiceId id, InGameVoiceTarget /*target*/, float coolTime, bool whenEmpty) {
    auto* player = voicePlayer.get();
    if (!player || !player->IsDefined(id)) return;
    if (whenEmpty && IsBusy()) return;
    const float now = Platform::Core::Time::time();
    // The map holds the earliest time of the next request: one at 10 with coolTime 3 stores 13, so
    // 12 is refused and 13 passes. A refused request leaves the entry as it is.
    if (auto it = coolTimeMap.find(id); it != coolTimeMap.end() && now < it->second) return;
    coolTimeMap[id] = now + coolTime;
    onVoiceRequest.OnNext(id);
}

void CharacterInGameVoiceController::Play(VoiceId voiceId) {
    auto* player = voicePlayer.get();
    if (!player) return;
    if (!IsSelf() && !CanPlay(voiceId)) return;
    // Stored only once the voice is allowed, since Update tests this id to decide on a cut.
    currentVoiceId = voiceId;
    player->Play(voiceId).Forget();
}

void CharacterInGameVoiceController::Update() {
    auto* player = voicePlayer.get();
    if (!player) return;
    // Cuts a line as soon as the listener walks out of its reach or becomes someone else.
    if (!CanPlay(currentVoiceId)) {
        // Asked every frame: a stopped player is left alone (a stop is a flow of its own).
        if (player->IsPlaying()) player->Stop().Forget();
        currentVoiceId = VoiceId::None;
    }
    if (IsSelf()) Breathe();
}

void CharacterInGameVoiceController::Breathe() {
    auto* speaker = owner.get();
    auto* body = speaker ? speaker->Body() : nullptr;
    const BreathState state = body ? body->BreathState() : BreathState::None;
    // Asked again every frame: a line of higher priority keeps the player, and the breath comes
    // back once it ends.
    switch (state) {
    case BreathState::None:
        // A breath is reported only when the player exists, so the pointer is used without a test.
        if (IsBreath(PlayingVoice())) voicePlayer->Stop().Forget();
        return;
    case BreathState::Normal:
        // Skipped while this breath is on, or Play would be called for it again every frame.
        if (PlayingVoice() != VoiceId::BreathA) Play(VoiceId::BreathA);
        return;
    case BreathState::UnWell:
        if (PlayingVoice() != VoiceId::BreathB) Play(VoiceId::BreathB);
        return;
    case BreathState::Dying:
        if (PlayingVoice() != VoiceId::BreathC) Play(VoiceId::BreathC);
        return;
    }
    // Each case above returns, so only a value outside them gets here.
    throw std::out_of_range("breathState");
}

}  // namespace Orvik::Battle

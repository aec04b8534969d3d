/*
 * Picks a random cue of a voice, plays it on a cached source and waits for its end. Play checks
 * the definition and its priority, cancels the previous play's token and hands the cue to PlayCue,
 * which loads, starts and watches the source. playCts, state and currentVoice describe the newest
 * play; an older coroutine that resumes finds its token cancelled and leaves them alone. Stop
 * cancels through the same token source.
 */
#include "src/sound/VoicePlayer.h"

#include <algorithm>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "src/data/Enum.h"

namespace Orvik::Sound {

using Platform::Async::CancellationToken;
using Platform::Async::CancellationTokenSource;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Core::Ref;

// A higher number wins. While Attack (-1) sounds, BreathA (-2) is refused, but Dying (1) or
// another Attack replaces it, since Play turns away only strictly lower values.
int VoicePlayer::PriorityOf(VoiceId id) {
    switch (id) {
    case VoiceId::Dying: return 1;
    case VoiceId::Attack:
    case VoiceId::Jump: return -1;
    case VoiceId::BreathA:
    case VoiceId::BreathB:
    case VoiceId::BreathC: return -2;
    default: return 0;
    }
}

InGameVoiceTarget VoicePlayer::VoiceTarget(VoiceId voiceId) const {
    switch (voiceId) {
    case VoiceId::BattleStart:
    case VoiceId::Skill:
    case VoiceId::Attack:
    case VoiceId::TakeDamage:
    case VoiceId::FoundByEnemy:
    case VoiceId::DestroyEnemy:
    case VoiceId::BreathA:
    case VoiceId::BreathB:
    case VoiceId::BreathC: return InGameVoiceTarget::Self;
    case VoiceId::Healed:
    case VoiceId::Heal: return InGameVoiceTarget::SelfAndSurvivor;
    case VoiceId::Possession:
    case VoiceId::TransformImmortalKiller:
    case VoiceId::Sensing: return InGameVoiceTarget::SelfAndNotSurvivor;
    default: return InGameVoiceTarget::All;
    }
}

const VoiceDefinition* VoicePlayer::Find(VoiceId id) const {
    for (const auto& definition : voiceDefinitions)
        if (definition.VoiceId() == id) return &definition;
    return nullptr;
}

void VoicePlayer::WarnOf(VoiceId id, const char* what) const {
    Platform::Core::Debug::LogWarning(prefix + " " + std::string(EnumName(id)) + " " + what, this);
}

bool VoicePlayer::IsHearable(VoiceId voiceId, SharedModels::PlayerRole sender, SharedModels::PlayerRole listener,
                             float distance) const {
    if (voiceId == VoiceId::None) return false;
    const auto* definition = Find(voiceId);
    if (!definition) {
        WarnOf(voiceId, "is not defined");
        return false;
    }
    // Set once a rule for the pair exists but falls short. With rules of 10 and 20 for the pair, a
    // distance of 15 fails the first and passes the second; 25 fails both and gives false.
    bool ruled = false;
    for (const auto& rule : definition->HearableDistances()) {
        if (rule.SenderRole() != sender || rule.ListenerRole() != listener) continue;
        if (rule.Distance() >= distance) return true;
        ruled = true;
    }
    return !ruled;
}

void VoicePlayer::SetLayer(std::optional<SoundLayer> layer) {
    currentLayer = std::move(layer);
    for (const auto& [id, source] : soundSourceCache)
        if (auto* s = source.get()) s->SetLayer(currentLayer);
}

void VoicePlayer::Set(VoiceId voiceId, std::vector<std::shared_ptr<const SoundMasterData>> soundMasters,
                      std::vector<VoiceDefinition::SoundHearableDistance> hearableDistances) {
    // Find returns the first match, so an old definition left in place would hide the new one.
    std::erase_if(voiceDefinitions, [voiceId](const VoiceDefinition& d) { return d.VoiceId() == voiceId; });
    voiceDefinitions.emplace_back(voiceId, std::move(soundMasters), std::move(hearableDistances), PriorityOf(voiceId));
}

Task<> VoicePlayer::Play(VoiceId voiceId) {
    if (voiceId == VoiceId::None) co_return;
    const auto* definition = Find(voiceId);
    if (!definition) {
        WarnOf(voiceId, "is not defined");
        co_return;
    }
    if (definition->SoundMasters().empty()) {
        WarnOf(voiceId, "not contains any voice");
        co_return;
    }
    // currentVoice stays set after its voice has ended, so the state must be checked too, or a
    // finished voice would still block lower ones.
    if (state == PlayerState::Playing && currentVoice && definition->Priority() < currentVoice->Priority()) co_return;

    state = PlayerState::Playing;
    if (playCts) {
        playCts->Cancel();
        playCts->Dispose();
    }
    playCts.emplace();
    const CancellationToken token = playCts->Token();
    // A copy, because Set or Clear may change voiceDefinitions while the cue plays and leave the
    // pointer from Find dangling.
    currentVoice = *definition;
    const auto& masters = currentVoice->SoundMasters();
    auto master = masters[static_cast<size_t>(Platform::Math::Random::Range(0, static_cast<int>(masters.size())))];

    // The player may be destroyed during the await, so members are touched afterwards only if self
    // is still alive. A cancelled token means Stop or a newer play has taken over the state;
    // writing Stop then would mark the newer voice as ended.
    Ref<VoicePlayer> self(this);
    co_await PlayCue(std::move(master), token);
    if (self && !token.IsCancellationRequested()) state = PlayerState::Stop;
}

Task<> VoicePlayer::PlayCue(std::shared_ptr<const SoundMasterData> soundMaster, CancellationToken token) {
    // The old voice is cut before the new cue loads, and also when the chosen record is null.
    if (auto* active = activeSoundSource.get()) active->Stop();
    if (!soundMaster) co_return;

    // The lookup adds an empty entry for a new Id. An entry whose source was destroyed tests as
    // empty too, so both cases build a source below.
    auto& cached = soundSourceCache[soundMaster->Id];
    if (!cached) {
        auto* go = Platform::Core::GameObject::Create("Voice_" + soundMaster->Id, transform());
        auto* created = go->AddComponent<SoundSource>();
        created->layer = currentLayer;
        created->Load(soundMaster);
        cached = created;
    }
    // Copied out of the map, since the reference must not be used after an await, when the player
    // and its map may be gone.
    Ref<SoundSource> source = cached;

    // Ends with the play's token and with the player; either ends the play quietly.
    auto wait = CancellationTokenSource::CreateLinkedTokenSource(token, Platform::Async::GetCancellationTokenOnDestroy(this));
    const CancellationToken waitToken = wait.Token();
    try {
        // A source still loading from an earlier play is waited for as well.
        auto loaded =
            Platform::Async::WaitUntil([source] { return !source || source->Loaded() || source->Failed(); }, waitToken);
        // A failed or destroyed source also ends this wait; otherwise it would last until
        // cancellation.
        co_await loaded;
    } catch (const OperationCanceledException&) {
        wait.Dispose();
        co_return;
    }
    // A play stopped or replaced while its cue loaded stays silent.
    if (waitToken.IsCancellationRequested() || !source) {
        wait.Dispose();
        co_return;
    }

    // Members can be used here: the player's destruction cancels waitToken, which was checked just
    // above.
    activeSoundSource = source;
    source->SetVolume(1);
    source->Play();
    // A cue that did not load never sounds, so there is no end to wait for.
    if (!source->Loaded()) {
        wait.Dispose();
        co_return;
    }
    try {
        auto ended = Platform::Async::WaitUntil([source] { return !source || source->PlayEnd(); }, waitToken);
        co_await ended;
    } catch (const OperationCanceledException&) {
    }
    // Reached after a normal end and after cancellation, so both release the linked source.
    wait.Dispose();
}

Task<> VoicePlayer::Stop() {
    if (state == PlayerState::Stop) co_return;
    state = PlayerState::Stop;
    if (auto* active = activeSoundSource.get()) active->Stop();
    activeSoundSource.reset();
    if (playCts) {
        playCts->Cancel();
        playCts->Dispose();
        playCts.reset();
    }
}

void VoicePlayer::OnDestroy() {
    // A running PlayCue ends through the player's destroy token linked into its wait, not through
    // this source.
    if (playCts) playCts->Dispose();
}

}  // namespace Orvik::Sound

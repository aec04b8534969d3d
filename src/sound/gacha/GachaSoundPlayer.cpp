/*
 * Plays and stops the sounds that timeline clips ask for. LoadAllSoundEffect makes a source for
 * each effect record and enters it in SoundEffectSourceMap when its load wait ends; until then
 * that effect cannot be played. OnTimelineEvent turns clip events into calls that find a record by
 * cue id and name. Effects go to their mapped source, music goes to the shared BGMPlayer, and
 * OnDestroy unloads the mapped sources.
 */
#include "src/sound/gacha/GachaSoundPlayer.h"

#include <any>

#include "platform/async/WhenAll.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "src/gacha/stage/PlayBGMTimelineEvent.h"
#include "src/gacha/stage/PlaySoundEffectTimelineEvent.h"
#include "src/sound/BGMPlayer.h"

namespace Orvik::Sound {

namespace {

// "(id : {0} , name : {1}) ", the trailing space included.
std::string GachaSoundCue(std::int32_t cueId, const std::string& cueName) {
    return "(id : " + std::to_string(cueId) + " , name : " + cueName + ") ";
}

}  // namespace

// SoundEffectSourceMap is left out: its sources sit on the original's game object, so a copy has
// to run LoadAllSoundEffect itself.
GachaSoundPlayer::GachaSoundPlayer(const GachaSoundPlayer& other)
    : Behaviour(other),
      soundEffectLayer(other.soundEffectLayer),
      soundEffectDataList(other.soundEffectDataList),
      backgroundMusicDataList(other.backgroundMusicDataList) {}

// Id and name must both match: a request for id 3 named "a" passes over a record with id 3 named
// "b".
std::shared_ptr<const SoundMasterData> GachaSoundPlayer::Find(const std::vector<std::shared_ptr<const SoundMasterData>>& list,
                                                              std::int32_t cueId, const std::string& cueName) {
    for (const auto& data : list)
        if (data && data->CueId() == cueId && data->CueName() == cueName) return data;
    return nullptr;
}

// Null covers both a record not yet entered in the map and a source destroyed since.
SoundSource* GachaSoundPlayer::MappedSource(const SoundMasterData& data) const {
    auto it = SoundEffectSourceMap.find(data.Id);
    return it == SoundEffectSourceMap.end() ? nullptr : it->second.get();
}

Platform::Async::Task<> GachaSoundPlayer::LoadAllSoundEffect() {
    Platform::Core::Ref<GachaSoundPlayer> self(this);
    std::vector<Platform::Async::Task<>> loads;
    for (const auto& data : soundEffectDataList) {
        if (!data) continue;
        auto* source = gameObject()->AddComponent<SoundSource>();
        source->layer = soundEffectLayer;
        source->Load(data);
        Platform::Core::Ref<SoundSource> sourceRef(source);
        // The player and the source may go during the wait, so the coroutine holds Refs and tests
        // them afterwards. They are parameters, not captures: the lambda is a temporary, and its
        // captures would be gone when the suspended coroutine resumes.
        loads.push_back([](Platform::Core::Ref<GachaSoundPlayer> player, Platform::Core::Ref<SoundSource> loading,
                           std::string id) -> Platform::Async::Task<> {
            auto wait = loading->WaitForLoad();
            co_await wait;
            if (auto* owner = player.get(); owner && loading) owner->SoundEffectSourceMap[id] = loading;
        }(self, sourceRef, data->Id));
    }
    auto all = Platform::Async::WhenAll(loads);
    co_await all;
}

// Only a record absent from the list is logged. A listed record without a live mapped source gives
// null without a log, so a play or stop that comes before its load is dropped quietly.
SoundSource* GachaSoundPlayer::EffectSource(std::int32_t cueId, const std::string& cueName, const char* verb) {
    auto data = Find(soundEffectDataList, cueId, cueName);
    if (!data) {
        Platform::Core::Debug::Log(std::string("Gacha Sound Player tried ") + verb + " SE. But can`t find it." + GachaSoundCue(cueId, cueName),
                                   this);
        return nullptr;
    }
    return MappedSource(*data);
}

void GachaSoundPlayer::PlaySoundEffect(std::int32_t cueId, const std::string& cueName) {
    if (auto* source = EffectSource(cueId, cueName, "play")) source->Play();
}

void GachaSoundPlayer::StopSoundEffect(std::int32_t cueId, const std::string& cueName) {
    if (auto* source = EffectSource(cueId, cueName, "stop")) source->Stop();
}

void GachaSoundPlayer::PlayBGM(std::int32_t cueId, const std::string& cueName) {
    auto data = Find(backgroundMusicDataList, cueId, cueName);
    if (!data) {
        Platform::Core::Debug::Log("Gacha Sound Player tried play BGM. But can`t find it." + GachaSoundCue(cueId, cueName), this);
        return;
    }
    if (auto* player = BGMPlayer::Instance()) player->Play(data);
}

void GachaSoundPlayer::StopBGM() {
    // Stops the shared player's music whether or not this component started it.
    if (auto* player = BGMPlayer::Instance()) player->Stop();
}

void GachaSoundPlayer::OnTimelineEvent(Timeline::ITimelineEvent* timelineEvent, Timeline::TimelineEventTiming timing) {
    if (!timelineEvent) return;
    // The event's class decides which Argument type to ask for; any_cast throws when the stored
    // type differs.
    if (dynamic_cast<Gacha::PlaySoundEffectTimelineEvent*>(timelineEvent)) {
        const auto argument = std::any_cast<Gacha::PlaySoundEffectTimelineEvent::Argument>(timelineEvent->GetArgument());
        if (timing == Timeline::TimelineEventTiming::Start) {
            PlaySoundEffect(argument.CueId, argument.CueName);
        } else if (argument.StopOnEndClip) {
            // Reached for timings other than Start. Without StopOnEndClip the effect is left to
            // run past its clip.
            StopSoundEffect(argument.CueId, argument.CueName);
        }
        return;
    }
    // A music clip's end leaves the music playing.
    if (dynamic_cast<Gacha::PlayBGMTimelineEvent*>(timelineEvent) && timing == Timeline::TimelineEventTiming::Start) {
        const auto argument = std::any_cast<Gacha::PlayBGMTimelineEvent::Argument>(timelineEvent->GetArgument());
        PlayBGM(argument.CueId, argument.CueName);
    }
}

// A source may have been destroyed before this runs, so each Ref is tested before Unload.
void GachaSoundPlayer::OnDestroy() {
    for (auto& [id, source] : SoundEffectSourceMap)
        if (auto* s = source.get()) s->Unload();
}

}  // namespace Orvik::Sound

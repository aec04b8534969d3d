/*
 * Switches the background music through queued coroutine requests. Play queues a PlayRequest,
 * which stops the current source, gets the record's source from the map or loads a new one, and
 * starts it. StopCurrent notes a release time under the record's id, PlayRequest erases that time
 * when the record plays again, and Update destroys sources whose time has come. Update also drives
 * the queue, so requests advance with it. The player or a source can go while a request waits,
 * which is why the coroutines hold Refs and test them again after waiting.
 */
#include "src/sound/BGMPlayer.h"

#include <stdexcept>
#include <vector>

#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "src/sound/Listener.h"
#include "src/sound/SoundRoot.h"
#include "src/sound/SoundSource.h"

namespace Orvik::Sound {

using Platform::Async::Task;
using Platform::Core::Ref;

void BGMPlayer::Play(std::shared_ptr<const SoundMasterData> soundMasterData) {
    Ref<BGMPlayer> self(this);
    taskQueue_.Enqueue([self, soundMasterData](Platform::Async::CancellationToken) { return PlayRequest(self, soundMasterData); });
}

// Static, with the player passed as a Ref by value, so the coroutine frame holds the Ref and the
// record instead of a bare this that could be gone when the request runs or resumes.
Task<> BGMPlayer::PlayRequest(Ref<BGMPlayer> self, std::shared_ptr<const SoundMasterData> soundMasterData) {
    try {
        auto* player = self.get();
        if (!player) co_return;
        // Must come before Stop, or asking for the music already playing would restart it. The
        // record itself is compared, not its Id.
        if (auto* current = player->CurrentSound(); current && current->SoundMasterData() == soundMasterData) co_return;
        player->Stop();
        auto load = player->GetOrCreateSoundSource(soundMasterData);
        Ref<SoundSource> source = co_await load;
        // The player may have been destroyed during the wait, so the pointer taken before it can't
        // be used again.
        player = self.get();
        if (!player) co_return;
        // The source is in use again, so its pending release is dropped. Stopped at 100 s it was
        // due at 110 s; played again at 105 s without this line, it would be destroyed in mid-play
        // at 110 s.
        player->soundSourceReleaseAt_.erase(soundMasterData->Id);
        player->lastSoundMasterData_ = soundMasterData;
        player->currentSound_ = source;
        if (auto* live = source.get()) live->Play();
    } catch (const Platform::Async::OperationCanceledException&) {
        throw;  // the player or its source went
    } catch (const std::exception& e) {
        // The previous music has stopped already; the queue goes on with the next request.
        Platform::Core::Debug::Log(e.what());
    }
}

Task<Ref<SoundSource>> BGMPlayer::GetOrCreateSoundSource(std::shared_ptr<const SoundMasterData> masterData) {
    // Play accepts a null record, and it fails here when the request runs. PlayRequest has stopped
    // the music by then and logs the message.
    if (!masterData) throw std::invalid_argument("BGMPlayer: no music record");
    // An entry whose source has been destroyed counts as missing, and the new source takes its
    // place below.
    if (auto it = soundSourceMap_.find(masterData->Id); it != soundSourceMap_.end() && it->second) co_return it->second;
    auto* root = SoundRoot::Instance();
    if (!root || !root->BGMLayer()) throw std::runtime_error("BGMPlayer: no sound root with a music layer");
    Ref<BGMPlayer> self(this);
    Ref<SoundSource> source(gameObject()->AddComponent<SoundSource>());
    auto getListener = Listener::GetOrCreate(*root->BGMLayer());
    auto* listener = co_await getListener;
    // A player that went with its scene ends its request quietly.
    if (!self || !source) throw Platform::Async::OperationCanceledException();
    source->layer = listener->Layer();
    source->Load(masterData);
    co_await source->WaitForLoad();
    if (!self || !source) throw Platform::Async::OperationCanceledException();
    // Entered only after the wait for the load, so SetSelectorLabel and SetFloatValue don't reach
    // a source that is still loading.
    self->soundSourceMap_[masterData->Id] = source;
    co_return source;
}

SoundSource* BGMPlayer::CurrentSound() const { return currentSound_.get(); }

// Shared by Stop and Pause, which differ only in whether the record is kept for Resume. A source
// that is already gone gets no release time.
void BGMPlayer::StopCurrent(bool keepLast) {
    auto* current = currentSound_.get();
    if (!current) {
        currentSound_ = nullptr;
        return;
    }
    // Unscaled time keeps the delay independent of the game's time scale. A source stopped at 50 s
    // may go from 60 s on.
    if (auto record = current->SoundMasterData())
        soundSourceReleaseAt_[record->Id] = Platform::Core::Time::unscaledTimeAsDouble() + ReleaseSoundSourceTime;
    current->Stop();
    currentSound_ = nullptr;
    if (!keepLast) lastSoundMasterData_.reset();
}

void BGMPlayer::Stop() { StopCurrent(false); }

void BGMPlayer::Pause() { StopCurrent(true); }

// Goes through the queue like any Play. Within the release time the source is still in the map, so
// no load is needed.
void BGMPlayer::Resume() {
    if (lastSoundMasterData_) Play(lastSoundMasterData_);
}

void BGMPlayer::SetSelectorLabel(const std::string& selector, const std::string& label) {
    for (auto& [id, source] : soundSourceMap_)
        if (auto* live = source.get()) live->SetSelectorLabel(selector, label);
}

void BGMPlayer::SetFloatValue(const std::string& key, float value) {
    for (auto& [id, source] : soundSourceMap_)
        if (auto* live = source.get()) live->SetFloatValue(key, value);
}

void BGMPlayer::Update() {
    taskQueue_.Update();
    const double now = Platform::Core::Time::unscaledTimeAsDouble();
    std::vector<std::string> released;
    for (const auto& [id, releaseAt] : soundSourceReleaseAt_) {
        auto it = soundSourceMap_.find(id);
        // A source goes in the first Update at or after its time: due at 60, it stays at 59.9 and
        // goes at 60.
        if (it == soundSourceMap_.end() || releaseAt > now) continue;
        // Destroying the source unloads its sheet.
        if (auto* source = it->second.get()) Platform::Core::Object::Destroy(source);
        released.push_back(id);
    }
    for (const auto& id : released) soundSourceMap_.erase(id);
}

void BGMPlayer::OnDestroy() {
    Stop();
    taskQueue_.Dispose();
}

}  // namespace Orvik::Sound

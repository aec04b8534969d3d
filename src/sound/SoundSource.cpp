/*
 * Loads a record's cue sheet, registers it with the sound root and plays its cue on an AtomSource
 * that Initialize adds to the same object. Load, play and unload requests become queue jobs
 * stepped by Update; LoadCue moves state_ from Loading to Loaded or Failed, and Play acts only in
 * Loaded. Separately, Update starts ApplyLayer when the wanted layer differs from the applied one.
 * The component can be destroyed while a flow is suspended, so flows keep a Ref to it and test it
 * before using members again. OnDestroy gives back a held sheet, while a load still running
 * returns its own registration.
 */
#include "src/sound/SoundSource.h"

#include <stdexcept>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/audio/AtomListener.h"
#include "platform/audio/AtomSource.h"
#include "platform/audio/AudioMiddleware.h"
#include "platform/audio/CueSheet.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "src/addressable/AssetLoader.h"
#include "src/sound/Listener.h"
#include "src/sound/SoundRoot.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::Sound {

using Platform::Async::CancellationToken;
using Platform::Async::OperationCanceledException;
using Platform::Async::Task;
using Platform::Audio::CueSheet;
using Platform::Core::PlayerLoopTiming;
using Platform::Core::Ref;

namespace {

constexpr double kLoadTimeoutSeconds = 3.0;
constexpr double kPlayEndPollSeconds = 0.1;
constexpr double kPlayEndLimitSeconds = 10.0;
constexpr int kMaxWaitingJobs = 3;

// Runs a job and ends the caller's wait with it: completed after the play, failed otherwise.
Task<> Complete(Task<bool> job, std::optional<Platform::Async::TaskCompletionSource<>> done) {
    bool played = false;
    try {
        played = co_await job;
    } catch (...) {
        if (done) done->TrySetException(std::current_exception());
        throw;
    }
    if (!done) co_return;
    // A job can end without an error and still not have played, as after a load timeout; the
    // waiter is failed then too.
    if (played) done->TrySetResult();
    else done->TrySetException(std::runtime_error("[SoundSource] the sound did not play"));
}

void Fail(const std::optional<Platform::Async::TaskCompletionSource<>>& done, const char* why) {
    if (done) done->TrySetException(std::runtime_error(why));
}

}  // namespace

SoundSource::SoundSource() : assetLoader_(std::make_unique<AssetLoader>()), taskQueue_(std::make_unique<TaskQueue>(kMaxWaitingJobs, 1)) {}

// The copy takes the settings but no loaded sheet, cue or listener: it starts in None and loads
// for itself, so each source gives back what it loaded on its own.
SoundSource::SoundSource(const SoundSource& other)
    : Behaviour(other),
      layer(other.layer),
      soundMasterData(other.soundMasterData),
      playOnCreation(other.playOnCreation),
      assetLoader_(std::make_unique<AssetLoader>()),
      taskQueue_(std::make_unique<TaskQueue>(kMaxWaitingJobs, 1)) {}

// Defined here because the header only declares AssetLoader and TaskQueue, and unique_ptr needs
// the full types to delete them.
SoundSource::~SoundSource() = default;

bool SoundSource::Initialized() const { return atomSource_.get() != nullptr; }

bool SoundSource::AtomSourceInitialized() const {
    auto* source = atomSource_.get();
    return source && source->HasPlayer();
}

bool SoundSource::Playing() const {
    auto* source = atomSource_.get();
    return source && source->HasPlayer() && !source->Player()->IsPaused();
}

// A source whose player does not exist counts as ended, while a missing source does not;
// DestroyWhenPlayEnd then polls up to its limit.
bool SoundSource::PlayEnd() const {
    auto* source = atomSource_.get();
    return source && (!source->HasPlayer() || source->Player()->GetStatus() == Platform::Audio::AtomPlayer::Status::PlayEnd);
}

void SoundSource::Awake() {
    CueSheet::EnsureRegistered();
    Initialize().Forget();
}

Task<> SoundSource::Initialize() {
    Ref<SoundSource> self(this);
    try {
        // Fields set right after AddComponent (sources made by code) are in place by then.
        auto settle = Platform::Async::Yield(PlayerLoopTiming::Update, cts_.Token());
        co_await settle;
        if (!self) co_return;
        auto ready = Platform::Async::WaitUntil([] { return Platform::Audio::AudioMiddleware::IsInitialized(); }, cts_.Token());
        co_await ready;
    } catch (const OperationCanceledException&) {
        co_return;
    }
    if (!self || !gameObject()) co_return;
    // From here Initialized() is true, which lets jobs waiting in WaitForInitialize go on.
    atomSource_ = gameObject()->AddComponent<Platform::Audio::AtomSource>();
    if (soundMasterData) {
        if (playOnCreation) LoadAndPlay(soundMasterData);
        else Load(soundMasterData);
    }
}

void SoundSource::Load(std::shared_ptr<const Orvik::Sound::SoundMasterData> master) { EnqueueLoad(std::move(master), false, std::nullopt); }

void SoundSource::LoadAndPlay(std::shared_ptr<const Orvik::Sound::SoundMasterData> master) {
    EnqueueLoad(std::move(master), true, std::nullopt);
}

Task<> SoundSource::WaitForLoadAndPlay(std::shared_ptr<const Orvik::Sound::SoundMasterData> master) {
    Platform::Async::TaskCompletionSource<> done;
    EnqueueLoad(std::move(master), true, done);
    return done.GetTask();
}

Task<> SoundSource::WaitForLoadAndPlay() {
    Platform::Async::TaskCompletionSource<> done;
    EnqueuePlayCurrent(done);
    return done.GetTask();
}

void SoundSource::EnqueueLoad(std::shared_ptr<const Orvik::Sound::SoundMasterData> master, bool play, Completion done) {
    Ref<SoundSource> self(this);
    taskQueue_->Enqueue(
        [self, master, play, done](CancellationToken token) -> Task<> {
            SoundSource* source = self.get();
            if (!source) {
                Fail(done, "[SoundSource] the source was destroyed");
                return {};
            }
            return Complete(source->LoadJob(master, play, token), done);
        },
        [done] { Fail(done, "[SoundSource] the request was dropped"); });
}

void SoundSource::EnqueuePlayCurrent(Completion done) {
    Ref<SoundSource> self(this);
    // No record is captured: the job goes by state_ and soundMasterData as they stand when it
    // runs, so a load that ran before it decides what plays.
    taskQueue_->Enqueue(
        [self, done](CancellationToken token) -> Task<> {
            SoundSource* source = self.get();
            if (!source) {
                Fail(done, "[SoundSource] the source was destroyed");
                return {};
            }
            return Complete(source->PlayCurrentJob(token), done);
        },
        [done] { Fail(done, "[SoundSource] the request was dropped"); });
}

void SoundSource::Unload() {
    Ref<SoundSource> self(this);
    taskQueue_->Enqueue([self](CancellationToken) -> Task<> {
        SoundSource* source = self.get();
        if (!source) return {};
        return source->UnloadJob();
    });
}

Task<> SoundSource::UnloadJob() {
    Ref<SoundSource> self(this);
    if (!Initialized()) {
        co_await WaitForInitialize();
        if (!self) co_return;
    }
    co_await UnloadCue();
}

Task<bool> SoundSource::LoadJob(std::shared_ptr<const Orvik::Sound::SoundMasterData> master, bool play, CancellationToken token) {
    Ref<SoundSource> self(this);
    if (!Initialized()) {
        co_await WaitForInitialize();
        if (!self) co_return false;
    }
    // A sheet kept by a failed load is given back too, or its registration would leak.
    if (state_ == LoadState::Loaded || acb_) {
        // This clears soundMasterData as well; master is the job's own reference, so reloading the
        // current record still works.
        co_await UnloadCue();
        if (!self) co_return false;
    }
    co_await LoadCue(std::move(master), token);
    if (!self) co_return false;
    if (!play) co_return false;
    // Play reports nothing back, so the conditions it tests are read here first.
    const bool played = state_ == LoadState::Loaded && Initialized();
    Play();
    co_return played;
}

Task<bool> SoundSource::PlayCurrentJob(CancellationToken token) {
    Ref<SoundSource> self(this);
    if (!Initialized()) {
        co_await WaitForInitialize();
        if (!self) co_return false;
    }
    switch (state_) {
        case LoadState::None:
            co_await LoadCue(soundMasterData, token);
            if (!self) co_return false;
            break;
        case LoadState::Loading:
            co_await WaitForLoad();
            if (!self) co_return false;
            break;
        case LoadState::Loaded:
            break;
        case LoadState::Failed:
            // The failed state lasts until another load or an Unload; asking to play again does
            // not retry.
            throw std::out_of_range("[SoundSource] the record failed to load");
    }
    const bool played = state_ == LoadState::Loaded && Initialized();
    Play();
    co_return played;
}

Task<> SoundSource::LoadCue(std::shared_ptr<const Orvik::Sound::SoundMasterData> master, CancellationToken token) {
    // Thrown before state_ changes, so a missing record leaves the source in the state it had.
    if (!master) throw std::invalid_argument("[SoundSource] no sound record to load");
    Ref<SoundSource> self(this);
    state_ = LoadState::Loading;
    std::shared_ptr<CueSheet> acb;
    try {
        auto load = assetLoader_->LoadAsync<CueSheet>(Platform::Assets::RuntimeKey(master->AcbAssetReference()));
        acb = co_await load;
    } catch (const std::exception&) {
        // Reported below like an asset that loaded as nothing.
    }
    // Gone meanwhile: its loader went with it and took the handle back.
    if (!self) co_return;
    // Cue and record are set even when acb is empty, so after a failure Cue() and
    // SoundMasterData() tell which record was tried.
    acb_ = acb;
    cue_ = Platform::Audio::CueReference{acb, master->CueId()};
    if (auto* source = atomSource_.get()) source->SetCue(cue_);
    soundMasterData = master;
    if (!cue_.acbAsset) {
        Platform::Core::Debug::Log("[SoundSource] loaded acb is null for SoundMaster: " + master->CueName() + "(" + master->Id + ")",
                                   gameObject());
        state_ = LoadState::Failed;
        acb_.reset();
        co_return;
    }
    auto* root = SoundRoot::Instance();
    if (!root) {
        Platform::Core::Debug::LogError("[SoundSource] no SoundRoot to register " + master->CueName(), gameObject());
        state_ = LoadState::Failed;
        co_return;
    }
    auto registration = root->RegisterResource(acb);
    co_await registration;
    if (!self) {
        // Destroyed while registering: this flow holds the only claim on the registration.
        if (auto* current = SoundRoot::Instance()) current->ReleaseResource(acb);
        co_return;
    }

    // Counts scaled frame time, so a paused game does not time a load out.
    const int startFrame = Platform::Core::Time::frameCount();
    double elapsed = 0;
    bool timedOut = false;
    // Uses locals only, so it can run after the source is gone; the references stay valid because
    // this coroutine's frame lives through the wait.
    auto loadedOrTimedOut = [acb, startFrame, &elapsed, &timedOut] {
        // Tested before the clock, so a sheet that finishes on the very frame the limit is reached
        // counts as loaded.
        if (acb->IsLoaded()) return true;
        // The first frame's delta covers time before the wait and is left out. At 0.5 a frame, the
        // sixth later frame reaches 3.0 and times out.
        if (Platform::Core::Time::frameCount() != startFrame) elapsed += Platform::Core::Time::deltaTime();
        if (elapsed >= kLoadTimeoutSeconds) timedOut = true;
        return timedOut;
    };
    bool cancelled = false;
    try {
        auto wait = Platform::Async::WaitUntil(loadedOrTimedOut, PlayerLoopTiming::Update, token);
        co_await wait;
    } catch (const OperationCanceledException&) {
        // Only noted here: the source may be gone, so the check on self has to come before state_
        // is written.
        cancelled = true;
    }
    if (!self) {
        // OnDestroy skips a source in Loading, so the registration is returned here through the
        // local acb.
        if (auto* current = SoundRoot::Instance()) current->ReleaseResource(acb);
        co_return;
    }
    if (cancelled) {
        state_ = LoadState::Failed;
        co_return;
    }
    if (timedOut) {
        Platform::Core::Debug::Log("[SoundSource] Loading acb timeout  " + master->CueName(), gameObject());
        state_ = LoadState::Failed;
        co_return;
    }
    state_ = LoadState::Loaded;
}

Task<> SoundSource::UnloadCue() {
    Ref<SoundSource> self(this);
    if (state_ == LoadState::Loading) {
        // LoadCue may still be registering; releasing now would ask the root for an entry not yet
        // listed.
        co_await WaitForLoad();
        if (!self) co_return;
    }
    ReleaseHeldSheet();
    state_ = LoadState::None;
}

void SoundSource::ReleaseHeldSheet() {
    // Without a sheet the record and cue stay as they are, so a load that gave nothing can be
    // tried again after Unload.
    if (!acb_) return;
    // Both releases read acb_ or cue_, so they come before those are cleared.
    assetLoader_->Release(acb_);
    if (auto* root = SoundRoot::Instance()) root->ReleaseResource(cue_.acbAsset ? cue_.acbAsset : acb_);
    soundMasterData = nullptr;
    cue_ = {};
    if (auto* source = atomSource_.get()) source->SetCue({});
    acb_.reset();
}

Task<> SoundSource::WaitForLoad() {
    Ref<SoundSource> self(this);
    // Ends on Failed as well, so callers look at state_ afterwards. None is not an end: without a
    // load the wait goes on until one finishes or the source is destroyed.
    auto done = [self] {
        auto* source = self.get();
        return !source || source->state_ == LoadState::Loaded || source->state_ == LoadState::Failed;
    };
    auto wait = Platform::Async::WaitUntil(done, cts_.Token());
    co_await wait;
}

Task<> SoundSource::WaitForInitialize() {
    Ref<SoundSource> self(this);
    // A destroyed source also ends the wait, which is why callers test self before going on.
    auto initialized = [self] {
        auto* source = self.get();
        return !source || source->Initialized();
    };
    auto wait = Platform::Async::WaitUntil(initialized, cts_.Token());
    co_await wait;
}

void SoundSource::Play() {
    auto* source = atomSource_.get();
    if (!source || state_ != LoadState::Loaded) return;
    if (!layer) Platform::Core::Debug::LogWarning("SoundLayer is not set.", gameObject());
    source->Play(cue_.cueId);
}

void SoundSource::Stop() {
    if (auto* source = atomSource_.get()) source->Stop();
}

void SoundSource::SetSelectorLabel(const std::string& selector, const std::string& label) {
    auto* source = atomSource_.get();
    if (source && source->Player()) source->Player()->SetSelectorLabel(selector, label);
}

void SoundSource::SetFloatValue(const std::string& key, float value) {
    auto* source = atomSource_.get();
    if (!source || !source->Player()) return;
    // Followed by UpdateAll here, whereas SetSelectorLabel leaves that call to its caller.
    source->Player()->SetParameterControl(key, value);
    source->Player()->UpdateAll();
}

void SoundSource::UpdateAll() {
    auto* source = atomSource_.get();
    if (source && source->Player()) source->Player()->UpdateAll();
}

void SoundSource::SetVolume(float value) {
    if (auto* source = atomSource_.get()) source->SetVolume(value);
}

void SoundSource::SetPitch(float value) {
    if (auto* source = atomSource_.get()) source->SetPitch(value);
}

float SoundSource::GetVolume() const {
    auto* source = atomSource_.get();
    return source ? source->Volume() : 0.0f;
}

void SoundSource::Update() {
    // A flow already on its way to this layer's listener is left to finish (it waits for the
    // listener and the source to be ready) unless that listener went.
    const bool onItsWay = applyingLayer_ && layer == applyingLayer_ && applyingListener_;
    // With no listener of the layer yet and none applied, a flow would only find that out.
    const bool nothingToApply = layer && !currentLayer_ && !applyingLayer_ && !Listener::Get(*layer);
    // The old flow is cancelled first so it cannot later set its listener over the new one. If
    // layer changes from one value to another while a flow waits, onItsWay turns false and the
    // replacement starts on this frame.
    if (layer != currentLayer_ && !onItsWay && !nothingToApply && Initialized()) {
        if (applyLayerCts_) applyLayerCts_->Cancel();
        applyLayerCts_.emplace();
        ApplyLayer(applyLayerCts_->Token()).Forget();
    }
    auto* source = atomSource_.get();
    if (currentLayer_ && source && source->ListenerLost()) {
        // The lost listener's layer is given up: with layer empty, ApplyLayer detaches the source
        // and clears currentLayer_ before any await. Getting a listener again takes a newly set
        // layer.
        layer.reset();
        if (!applyLayerCts_) applyLayerCts_.emplace();
        ApplyLayer(applyLayerCts_->Token()).Forget();
    }
    taskQueue_->Update();
}

Task<> SoundSource::ApplyLayer(CancellationToken token) {
    applyingLayer_.reset();
    applyingListener_ = nullptr;
    if (!Initialized() || layer == currentLayer_) co_return;
    Ref<SoundSource> self(this);
    if (!layer) {
        currentListener_ = nullptr;
        if (auto* source = atomSource_.get()) source->SetListener(nullptr);
        currentLayer_.reset();
        co_return;
    }
    // Copied because layer can change during the waits; currentLayer_ must name the layer whose
    // listener was found, so that Update notices the difference.
    const SoundLayer wanted = *layer;
    Listener* found = Listener::Get(wanted);
    if (!found) {
        currentListener_ = nullptr;
        // An empty currentLayer_ makes Update hold off until a listener of this layer exists, then
        // start the flow again.
        currentLayer_.reset();
        co_return;
    }
    Ref<Listener> listener(found);
    applyingLayer_ = wanted;
    applyingListener_ = listener;
    auto initialized = found->OnInitialized().FirstAsTask(token);
    co_await initialized;
    // If the listener went, the marks stay set, but the emptied applyingListener_ makes onItsWay
    // false and Update starts over.
    if (!self || !listener) co_return;
    auto playerReady = [self] {
        auto* source = self.get();
        return !source || source->AtomSourceInitialized();
    };
    auto ready = Platform::Async::WaitUntil(playerReady, token);
    co_await ready;
    if (!self || !listener) co_return;
    atomSource_->SetListener(listener->AudioAtomListener());
    currentListener_ = listener;
    currentLayer_ = wanted;
    applyingLayer_.reset();
    applyingListener_ = nullptr;
}

void SoundSource::DestroyWhenPlayEnd() { DestroyWhenPlayEndFlow().Forget(); }

Task<> SoundSource::DestroyWhenPlayEndFlow() {
    Ref<SoundSource> self(this);
    auto token = cts_.Token();
    // Counts polls rather than measured time. A hundred additions of 0.1 end a little under 10 in
    // floating point; the 1e-9 margin keeps that from adding a 101st poll.
    for (double waited = 0; waited < kPlayEndLimitSeconds - 1e-9; waited += kPlayEndPollSeconds) {
        try {
            co_await Platform::Async::Delay(kPlayEndPollSeconds, token);
        } catch (const OperationCanceledException&) {
            co_return;
        }
        if (!self) co_return;
        if (PlayEnd()) break;
    }
    if (self && gameObject()) Platform::Core::Object::Destroy(gameObject());
}

void SoundSource::OnDestroy() {
    // A load in progress gives back what it registered itself once the queue's cancellation reaches it.
    if (state_ != LoadState::Loading) {
        // Needs the loader and the AtomSource, so it runs before both are disposed of below.
        ReleaseHeldSheet();
        state_ = LoadState::None;
    }
    taskQueue_->Cancel().Forget();
    taskQueue_->Dispose();
    if (applyLayerCts_) applyLayerCts_->Cancel();
    assetLoader_->Dispose();
    if (auto* source = atomSource_.get()) Platform::Core::Object::Destroy(source);
    // Ends the waits that use cts_: initialization, WaitForLoad and the play-end polling.
    cts_.Cancel();
    cts_.Dispose();
}

}  // namespace Orvik::Sound

#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/Task.h"
#include "platform/audio/AtomSource.h"
#include "platform/audio/CueReference.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/settings/SoundLayer.h"
#include "src/settings/SoundMasterData.h"
#include "src/sound/Listener.h"

namespace Platform::Audio {
class CueSheet;
}

namespace Orvik {
class AssetLoader;
class TaskQueue;
}  // namespace Orvik

namespace Orvik::Sound {

// Plays the cues of sound records through a middleware source on its own object, heard through the
// listener of its layer. Loading is queued (one job at a time, three waiting at most); everything
// that shapes a sound acts at once and does nothing until the source is ready.
class SoundSource : public Platform::Core::Behaviour {
public:
    enum class LoadState { None = 0, Loading = 1, Loaded = 2, Failed = 3 };

    SoundSource();
    SoundSource(const SoundSource& other);
    ~SoundSource() override;

    // Set on templates, or by the players that make sources.
    std::optional<SoundLayer> layer;
    std::shared_ptr<const Orvik::Sound::SoundMasterData> soundMasterData;
    bool playOnCreation = false;

    // Queued requests.
    void Load(std::shared_ptr<const Orvik::Sound::SoundMasterData> master);
    void LoadAndPlay(std::shared_ptr<const Orvik::Sound::SoundMasterData> master);
    // Complete after the play; fail when the play does not happen (dropped request, failed load,
    // destroyed source).
    Platform::Async::Task<> WaitForLoadAndPlay(std::shared_ptr<const Orvik::Sound::SoundMasterData> master);
    Platform::Async::Task<> WaitForLoadAndPlay();
    void Unload();

    // Immediate operations.
    void Play();
    void Stop();
    void SetSelectorLabel(const std::string& selector, const std::string& label);
    void SetFloatValue(const std::string& key, float value);
    void UpdateAll();
    void SetVolume(float value);
    void SetPitch(float value);
    float GetVolume() const;

    void SetLayer(std::optional<SoundLayer> newLayer) { layer = std::move(newLayer); }
    Platform::Async::Task<> WaitForLoad();
    Platform::Async::Task<> WaitForInitialize();
    // Destroys the object once its sound has ended, at the latest after 10 seconds.
    void DestroyWhenPlayEnd();

    const std::shared_ptr<const Orvik::Sound::SoundMasterData>& SoundMasterData() const { return soundMasterData; }
    const Platform::Audio::CueReference& Cue() const { return cue_; }
    LoadState State() const { return state_; }
    bool Loading() const { return state_ == LoadState::Loading; }
    bool Loaded() const { return state_ == LoadState::Loaded; }
    bool Failed() const { return state_ == LoadState::Failed; }
    bool Initialized() const;
    bool AtomSourceInitialized() const;
    bool Playing() const;
    bool PlayEnd() const;
    const std::optional<SoundLayer>& CurrentLayer() const { return currentLayer_; }
    Listener* CurrentListener() const { return currentListener_.get(); }
    Platform::Audio::AtomSource* AtomSource() const { return atomSource_.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Completion = std::optional<Platform::Async::TaskCompletionSource<>>;
    Platform::Async::Task<> Initialize();
    void EnqueueLoad(std::shared_ptr<const Orvik::Sound::SoundMasterData> master, bool play, Completion done);
    void EnqueuePlayCurrent(Completion done);
    // Each answers whether the play happened (false for a plain load that ended loaded).
    Platform::Async::Task<bool> LoadJob(std::shared_ptr<const Orvik::Sound::SoundMasterData> master, bool play,
                                        Platform::Async::CancellationToken token);
    Platform::Async::Task<bool> PlayCurrentJob(Platform::Async::CancellationToken token);
    Platform::Async::Task<> LoadCue(std::shared_ptr<const Orvik::Sound::SoundMasterData> master,
                                    Platform::Async::CancellationToken token);
    Platform::Async::Task<> UnloadJob();
    Platform::Async::Task<> UnloadCue();
    // Gives back the held sheet: the asset handle and the root's registration.
    void ReleaseHeldSheet();
    Platform::Async::Task<> ApplyLayer(Platform::Async::CancellationToken token);
    Platform::Async::Task<> DestroyWhenPlayEndFlow();

    std::unique_ptr<AssetLoader> assetLoader_;
    std::unique_ptr<TaskQueue> taskQueue_;
    Platform::Core::Ref<Platform::Audio::AtomSource> atomSource_;
    Platform::Audio::CueReference cue_;
    std::shared_ptr<Platform::Audio::CueSheet> acb_;
    std::optional<Platform::Async::CancellationTokenSource> applyLayerCts_;
    Platform::Async::CancellationTokenSource cts_;
    LoadState state_ = LoadState::None;
    std::optional<SoundLayer> currentLayer_;
    Platform::Core::Ref<Listener> currentListener_;
    // The layer and listener the running ApplyLayer flow waits for, while it waits.
    std::optional<SoundLayer> applyingLayer_;
    Platform::Core::Ref<Listener> applyingListener_;
};

}  // namespace Orvik::Sound

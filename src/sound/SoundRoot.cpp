/*
 * Collects volume settings and cue-sheet requests as they come in and passes them to the
 * middleware and the sheet registry, mostly from the per-frame Update. The setters write into
 * categoryVolumeMap, which Update sends on with the total volume multiplied into some categories.
 * Registrations run as jobs of taskQueue_, which Update steps, and a job lists its sheet in
 * loadedAssets_. Releasing moves that entry to unloadAssets_ for the next Update, and OnDestroy
 * gives back whatever both lists still hold. The lists carry one entry per registration, so calls
 * to register and release have to be paired.
 */
#include "src/sound/SoundRoot.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/async/PlayerLoopAwaits.h"
#include "platform/audio/AudioMiddleware.h"
#include "platform/audio/CueSheet.h"
#include "platform/audio/CueSheetRegistry.h"
#include "platform/core/Debug.h"
#include "platform/core/PlayerPrefs.h"
#include "src/sound/SoundResourcePreloader.h"

namespace Orvik::Sound {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Audio::AudioMiddleware;
using Platform::Audio::CueSheet;
using Platform::Audio::CueSheetRegistry;

namespace {

constexpr double kNewSheetHoldSeconds = 0.2;

// Categories that start at 1 whatever is stored.
constexpr const char* kUnstoredCategories[] = {"Jingle", "Survivor", "Killer", "Creature", "SurvivorCantHear", "KillerCantHear"};

// loadedAssets points into the root, so it may be touched only after the root check and before the
// job can suspend; the hold at the end uses nothing of the root.
Task<> RegisterJob(Platform::Core::Ref<SoundRoot> root, std::shared_ptr<CueSheet> acb,
                   std::vector<std::shared_ptr<CueSheet>>* loadedAssets, CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    if (!acb) throw std::invalid_argument("[SoundRoot] the cue sheet to register is empty");
    if (!root) co_return;
    // Asked before Add, which would make the answer true for a new sheet as well. A sheet already
    // present is still added and listed again, so its later release has an entry to match, but it
    // skips the hold.
    const bool registered = CueSheetRegistry::Contains(*acb);
    CueSheetRegistry::Add(*acb);
    loadedAssets->push_back(acb);
    // New sheets are spaced apart so their loads do not pile up on one frame.
    if (!registered) co_await Platform::Async::Delay(kNewSheetHoldSeconds, false, Platform::Core::PlayerLoopTiming::Update, token);
}

Task<> AwaitQueue(Task<> wait) { co_await wait; }

// Stored volumes come from a file anyone may edit: a missing or non-finite value reads as 1, others
// are kept within 0 to 1.
float StoredVolume(const std::string& key) {
    const float value = Platform::Core::PlayerPrefs::GetFloat(key, 1.0f);
    // std::clamp needs values that can be ordered, which NaN cannot, so this test comes first. A
    // stored 1.7 reads as 1, -0.5 as 0, and negative infinity as 1 rather than 0.
    if (!std::isfinite(value)) return 1.0f;
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

// The copy starts with its own queue and empty lists, so it does not release registrations that
// belong to the other root.
SoundRoot::SoundRoot(const SoundRoot& other)
    : UniqueBehaviour(other),
      audioAtom(other.audioAtom),
      bgmLayer(other.bgmLayer),
      categoryVolumeMap(other.categoryVolumeMap),
      totalVolume_(other.totalVolume_),
      musicVolume_(other.musicVolume_),
      voiceVolume_(other.voiceVolume_),
      sfxVolume_(other.sfxVolume_) {}

void SoundRoot::Awake() {
    UniqueBehaviour::Awake();
    if (duplicatedInstance) return;
    CueSheet::EnsureRegistered();
    const float voice = StoredVolume(GenerateCategoryVolumeKey("Voice"));
    const float music = StoredVolume(GenerateCategoryVolumeKey("Music"));
    const float sfx = StoredVolume(GenerateCategoryVolumeKey("Sfx"));
    const float total = StoredVolume(GenerateCategoryVolumeKey("Total"));
    SetVoiceVolume(voice, false);
    SetMusicVolume(music, false);
    SetSfxVolume(sfx, false);
    totalVolume_ = total;
    for (const char* category : kUnstoredCategories) SetCategoryVolume(category, 1.0f, false);
}

void SoundRoot::Update() {
    if (duplicatedInstance) return;
    taskQueue_->Update();
    if (categoryVolumeMap) {
        for (const auto& [category, volume] : *categoryVolumeMap) {
            // With a total of 0.4, Music at 0.5 goes out as 0.2, while Jingle at 1 stays 1.
            const bool scaled = std::find(totalVolumeAffected_.begin(), totalVolumeAffected_.end(), category) != totalVolumeAffected_.end();
            AudioMiddleware::SetCategoryVolume(category, scaled ? volume * totalVolume_ : volume);
        }
    }
    if (!unloadAssets_.empty()) {
        // Taking the list over first leaves later additions for the next frame and keeps the
        // loop's entries fixed.
        auto due = std::move(unloadAssets_);
        unloadAssets_.clear();
        for (const auto& acb : due) CueSheetRegistry::Release(*acb, true);
    }
}

void SoundRoot::OnDestroy() {
    UniqueBehaviour::OnDestroy();
    taskQueue_->Dispose();
    // A duplicate never registered anything.
    for (const auto& acb : loadedAssets_) CueSheetRegistry::Release(*acb, true);
    // These were waiting for an Update that will no longer come.
    for (const auto& acb : unloadAssets_) CueSheetRegistry::Release(*acb, true);
    loadedAssets_.clear();
    unloadAssets_.clear();
}

void SoundRoot::SetVoiceVolume(float value, bool save) {
    voiceVolume_ = value;
    SetCategoryVolume("Voice", value, save);
}

void SoundRoot::SetMusicVolume(float value, bool save) {
    musicVolume_ = value;
    SetCategoryVolume("Music", value, save);
}

void SoundRoot::SetSfxVolume(float value, bool save) {
    sfxVolume_ = value;
    SetCategoryVolume("Sfx", value, save);
}

void SoundRoot::SetTotalVolume(float value, bool save) {
    totalVolume_ = value;
    if (save) Platform::Core::PlayerPrefs::SetFloat(GenerateCategoryVolumeKey("Total"), value);
}

void SoundRoot::SetCategoryVolume(const std::string& category, float value) { SetCategoryVolume(category, value, false); }

void SoundRoot::SetCategoryVolume(const std::string& category, float value, bool save) {
    if (!categoryVolumeMap) categoryVolumeMap.emplace();
    (*categoryVolumeMap)[category] = value;
    if (save) Platform::Core::PlayerPrefs::SetFloat(GenerateCategoryVolumeKey(category), value);
}

// "Voice" gives SoundRoot:Category:Voice:Volume. Saved settings are found again by this exact
// text, so a changed format loses them.
std::string SoundRoot::GenerateCategoryVolumeKey(const std::string& category) { return "SoundRoot:Category:" + category + ":Volume"; }

Task<> SoundRoot::RegisterResource(std::shared_ptr<CueSheet> acbAsset) {
    Platform::Core::Ref<SoundRoot> self(this);
    auto* loaded = &loadedAssets_;
    taskQueue_->Enqueue([self, acbAsset, loaded](CancellationToken token) { return RegisterJob(self, acbAsset, loaded, token); });
    // The queue's own state outlives the root, so the wait ends even if the root goes.
    return AwaitQueue(taskQueue_->Wait());
}

Task<> SoundRoot::RegisterResource(const SoundResourcePreloader& preloader) {
    // Each sheet becomes its own job, and the single wait below covers them all; with no sheets it
    // waits just for jobs already queued.
    for (const auto& acb : preloader.Acbs()) RegisterResource(acb).Forget();
    return AwaitQueue(taskQueue_->Wait());
}

void SoundRoot::ReleaseResource(const std::shared_ptr<CueSheet>& acbAsset) {
    // Takes out one entry per call: a sheet registered twice stays listed after the first release.
    // An unlisted sheet is ignored.
    auto it = std::find(loadedAssets_.begin(), loadedAssets_.end(), acbAsset);
    if (it == loadedAssets_.end()) return;
    loadedAssets_.erase(it);
    unloadAssets_.push_back(acbAsset);
}

void SoundRoot::ReleaseResource(const SoundResourcePreloader& preloader) {
    for (const auto& acb : preloader.Acbs()) ReleaseResource(acb);
}

void SoundRoot::SetDSPBus(const std::string& busName) {
    if (busName.empty()) AudioMiddleware::ApplyDspBusSnapshot("", 0);
    else AudioMiddleware::ApplyDspBusSnapshot(busName, 300);
    Platform::Core::Debug::Log("[SoundRoot] DSP bus snapshot: " + AudioMiddleware::AppliedDspBusSnapshotName(), gameObject());
}

}  // namespace Orvik::Sound

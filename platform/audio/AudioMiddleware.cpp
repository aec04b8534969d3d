/*
 * Keeps the middleware's state in one struct that every call reaches through State(). Readiness is
 * a comparison of the current frame with a stored frame number, so nothing has to tick. The first
 * use of State() also hooks Reset to engine shutdown, which clears the cue sheet registry and the
 * sound records along with this state.
 */
#include "platform/audio/AudioMiddleware.h"

#include "platform/audio/CueSheetRegistry.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/Time.h"

namespace Platform::Audio {
namespace {

constexpr int kDefaultInitializationFrames = 2;

struct MiddlewareState {
    int readyFrame = kDefaultInitializationFrames;
    std::map<std::string, float> categories;
    long long categoryWrites = 0;
    std::string snapshot;
    int transitionMs = 0;
};

MiddlewareState& State() {
    static Platform::Core::EngineLocal<MiddlewareState> statePerEngine;
    auto& state = statePerEngine.Get();
    // The static initialiser runs once, so repeated calls do not add further shutdown listeners.
    static const bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { AudioMiddleware::Reset(); });
        return true;
    }();
    (void)listening;
    return state;
}

// Without a current engine the frame counts as 0, so the state can be used before an engine
// exists.
int CurrentFrame() { return Platform::Core::Engine::Current() ? Platform::Core::Time::frameCount() : 0; }

}  // namespace

bool AudioMiddleware::IsInitialized() { return CurrentFrame() >= State().readyFrame; }

// Stored as an absolute frame: a delay of 3 set in frame 10 gives readiness from frame 13.
// Negative delays count as 0.
void AudioMiddleware::SetInitializationDelayFrames(int frames) { State().readyFrame = CurrentFrame() + (frames < 0 ? 0 : frames); }

void AudioMiddleware::SetCategoryVolume(const std::string& category, float volume) {
    auto& state = State();
    state.categories[category] = volume;
    // Counts calls, including those that set the same value again.
    ++state.categoryWrites;
}

float AudioMiddleware::GetCategoryVolume(const std::string& category) {
    const auto& categories = State().categories;
    // Uses find rather than operator[], so asking for an unknown category does not add it to
    // CategoryVolumes().
    auto it = categories.find(category);
    return it == categories.end() ? 1.0f : it->second;
}

const std::map<std::string, float>& AudioMiddleware::CategoryVolumes() { return State().categories; }

long long AudioMiddleware::CategoryVolumeWrites() { return State().categoryWrites; }

void AudioMiddleware::ApplyDspBusSnapshot(const std::string& snapshotName, int transitionMs) {
    auto& state = State();
    state.snapshot = snapshotName;
    state.transitionMs = transitionMs;
}

const std::string& AudioMiddleware::AppliedDspBusSnapshotName() { return State().snapshot; }

int AudioMiddleware::LastDspBusTransitionMs() { return State().transitionMs; }

void AudioMiddleware::Reset() {
    State() = MiddlewareState{};
    CueSheetRegistry::Reset();
    SoundRecorder::Clear();
}

}  // namespace Platform::Audio

#pragma once
#include <map>
#include <string>

namespace Platform::Audio {

// The audio middleware's process-wide state: whether it has finished starting, the volume of each
// sound category and the applied DSP bus snapshot. It plays nothing; what would sound is written to
// the SoundRecorder. State is reset when an engine shuts down.
class AudioMiddleware {
public:
    // True from the frame the start delay ends (counted from the engine's first frame, or from the
    // frame SetInitializationDelayFrames was called).
    static bool IsInitialized();
    // Tests set how many more frames the middleware takes to start; 0 makes it ready at once.
    static void SetInitializationDelayFrames(int frames);

    // Volumes by category name; a category never set is at 1.
    static void SetCategoryVolume(const std::string& category, float volume);
    static float GetCategoryVolume(const std::string& category);
    static const std::map<std::string, float>& CategoryVolumes();
    // How often a category volume was set (so tests can tell a per-frame push).
    static long long CategoryVolumeWrites();

    // Applies the snapshot named `snapshotName` ("" for none) over `transitionMs`.
    static void ApplyDspBusSnapshot(const std::string& snapshotName, int transitionMs);
    static const std::string& AppliedDspBusSnapshotName();
    static int LastDspBusTransitionMs();

    // Forgets everything (also run at every engine shutdown).
    static void Reset();
};

}  // namespace Platform::Audio

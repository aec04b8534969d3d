/*
 * Builds one mixer input per clip and moves the full weight along the inputs as the clips end.
 * Play and Pause only record the wanted state; the next Update passes it to the clip playables, so
 * both depend on Update being called. Rewind changes weights and times at once but leaves the
 * enabled state alone.
 */
#include "src/ui/QueuedUserInterfaceAnimation.h"

namespace Orvik::UI {

using namespace Platform::Animation;

QueuedUserInterfaceAnimation::QueuedUserInterfaceAnimation(std::string name, const PlayableGraph& graph,
                                                           std::vector<std::shared_ptr<const AnimationClip>> clips)
    : name(std::move(name)), clips(std::move(clips)) {
    mixerPlayable = AnimationMixerPlayable::Create(graph);
    // The parameter `clips` has been moved from by now, so the loop must name the member.
    for (const auto& clip : this->clips) {
        auto playable = AnimationClipPlayable::Create(graph, clip);
        playable.Pause();
        clipPlayables.push_back(playable);
    }
    mixerPlayable.SetInputCount(static_cast<int>(clipPlayables.size()));
    for (std::size_t i = 0; i < clipPlayables.size(); ++i) mixerPlayable.ConnectInput(static_cast<int>(i), clipPlayables[i], 0);
    if (!clipPlayables.empty()) mixerPlayable.SetInputWeight(0, 1.0f);
    SetAllClips(false);
}

void QueuedUserInterfaceAnimation::SetAllClips(bool play) {
    for (auto& playable : clipPlayables) play ? playable.Play() : playable.Pause();
}

void QueuedUserInterfaceAnimation::Play() {
    if (enabled) return;
    enabled = true;
    enableDirty = true;
}

void QueuedUserInterfaceAnimation::Pause() {
    if (!enabled) return;
    enabled = false;
    enableDirty = true;
}

void QueuedUserInterfaceAnimation::Rewind() {
    for (std::size_t i = 0; i < clipPlayables.size(); ++i) {
        mixerPlayable.SetInputWeight(static_cast<int>(i), 0.0f);
        clipPlayables[i].SetTime(0);
    }
    if (!clipPlayables.empty()) mixerPlayable.SetInputWeight(0, 1.0f);
    playingIndex = 0;
}

bool QueuedUserInterfaceAnimation::Reached(int index) const {
    const auto& playable = clipPlayables[static_cast<std::size_t>(index)];
    return playable.IsDone() || playable.GetTime() >= clips[static_cast<std::size_t>(index)]->length;
}

void QueuedUserInterfaceAnimation::Update(double) {
    if (clipPlayables.empty()) {
        enableDirty = false;
        return;
    }
    if (enableDirty) SetAllClips(enabled);
    const int last = static_cast<int>(clipPlayables.size()) - 1;
    // At most one hand-over happens per Update, and overshoot is dropped: a 1.0 s clip found at
    // 1.05 s starts its successor at 0, not at 0.05.
    if (enabled && playingIndex != last && Reached(playingIndex)) {
        mixerPlayable.SetInputWeight(playingIndex, 0.0f);
        ++playingIndex;
        // The next clip has been running while hidden, so its time is reset before it gets the
        // weight.
        clipPlayables[static_cast<std::size_t>(playingIndex)].SetTime(0);
        mixerPlayable.SetInputWeight(playingIndex, 1.0f);
    }
    // A single clip comes straight here, as index 0 is also the last. After this stop the time
    // stays at the end, so Play without Rewind would stop again in the next Update.
    if (enabled && playingIndex == last && clips[static_cast<std::size_t>(last)]->wrapMode == WrapMode::Once && Reached(last)) {
        enabled = false;
        SetAllClips(false);
    }
    enableDirty = false;
}

}  // namespace Orvik::UI

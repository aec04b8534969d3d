/*
 * Runs one clip in a playable graph: Play and Pause record a request that the next Update passes
 * on to the playable.
 */
#include "src/ui/UserInterfaceAnimation.h"

namespace Orvik::UI {

using namespace Platform::Animation;

UserInterfaceAnimation::UserInterfaceAnimation(std::string name, const PlayableGraph& graph, std::shared_ptr<const AnimationClip> clip)
    : name(std::move(name)), clip(std::move(clip)) {
    // The parameter of the same name has been moved from, so the member must be read through
    // `this`.
    clipPlayable = AnimationClipPlayable::Create(graph, this->clip);
    clipPlayable.SetApplyFootIK(false);
    clipPlayable.SetApplyPlayableIK(false);
    clipPlayable.Pause();
    if (this->clip && (!this->clip->isLooping() || this->clip->wrapMode == WrapMode::Once)) clipPlayable.SetDuration(this->clip->length);
}

void UserInterfaceAnimation::Play() {
    if (enabled) return;
    enabled = true;
    enableDirty = true;
}

void UserInterfaceAnimation::Pause() {
    if (!enabled) return;
    enabled = false;
    enableDirty = true;
}

void UserInterfaceAnimation::Update(double) {
    if (enableDirty) enabled ? clipPlayable.Play() : clipPlayable.Pause();
    // Switching `enabled` off at the end lets a later Play through, which otherwise returns early.
    if (enabled && clip && clip->wrapMode == WrapMode::Once &&
        (clipPlayable.IsDone() || clipPlayable.GetTime() >= clip->length)) {
        enabled = false;
        clipPlayable.Pause();
    }
    enableDirty = false;
}

}  // namespace Orvik::UI

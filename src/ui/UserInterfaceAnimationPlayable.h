#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationPlayables.h"
#include "platform/animation/Playable.h"
#include "src/ui/IUserInterfaceAnimation.h"

namespace Orvik::UI {

// The behaviour of a UI animation graph's own playable: named animations on the inputs of one
// mixer, of which the one played last is shown (weight 1) and the others hidden (weight 0) but not
// paused, so each continues from its own time when shown again.
class UserInterfaceAnimationPlayable : public Platform::Animation::PlayableBehaviour {
public:
    void OnPlayableCreate(Platform::Animation::Playable playable) override;
    void PrepareFrame(Platform::Animation::Playable playable, const Platform::Animation::FrameData& info) override;

    void AddClipQueue(const std::string& name, std::vector<std::shared_ptr<const Platform::Animation::AnimationClip>> clips);
    void AddClip(const std::string& name, std::shared_ptr<const Platform::Animation::AnimationClip> clip);
    // The first animation of that name; a name none has does nothing.
    void Play(const std::string& name);
    void Pause(const std::string& name);
    void Rewind(const std::string& name);

    const std::vector<std::shared_ptr<IUserInterfaceAnimation>>& Animations() const { return userInterfaceAnimations; }
    const Platform::Animation::AnimationMixerPlayable& Mixer() const { return mixerPlayable; }

private:
    void Add(std::shared_ptr<IUserInterfaceAnimation> animation);
    IUserInterfaceAnimation* Find(const std::string& name) const;

    std::vector<std::shared_ptr<IUserInterfaceAnimation>> userInterfaceAnimations;
    Platform::Animation::AnimationMixerPlayable mixerPlayable;
    Platform::Animation::PlayableGraph playableGlaph;
    Platform::Animation::Playable playable;
};

}  // namespace Orvik::UI

/*
 * Adapts a single animation clip to the interface through which an owner plays, pauses, rewinds
 * and ticks the inputs of its mixer. The owner stores the mixer input as the port and passes each
 * frame's delta to Update.
 */
#pragma once
#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationPlayables.h"
#include "src/ui/IUserInterfaceAnimation.h"

namespace Orvik::UI {

// One clip as a named animation; a play-once clip pauses itself at its end.
class UserInterfaceAnimation : public IUserInterfaceAnimation {
public:
    UserInterfaceAnimation(std::string name, const Platform::Animation::PlayableGraph& graph,
                           std::shared_ptr<const Platform::Animation::AnimationClip> clip);

    const std::string& Name() const override { return name; }
    Platform::Animation::Playable Playable() const override { return clipPlayable; }
    int Port() const override { return port; }
    void SetPort(int value) override { port = value; }
    void Play() override;
    void Pause() override;
    // Moves only the clip's time; the enabled flag and the mixer weight stay as they are.
    void Rewind() override { clipPlayable.SetTime(0); }
    void Update(double deltaTime) override;

    bool Enabled() const { return enabled; }

private:
    std::string name;
    std::shared_ptr<const Platform::Animation::AnimationClip> clip;
    Platform::Animation::AnimationClipPlayable clipPlayable;
    // Stays -1 until SetPort stores a mixer input; inputs count from 0, so an unset port matches
    // none.
    int port = -1;
    bool enabled = false;
    bool enableDirty = false;
};

}  // namespace Orvik::UI

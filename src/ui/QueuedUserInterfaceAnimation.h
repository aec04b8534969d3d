#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationPlayables.h"
#include "src/ui/IUserInterfaceAnimation.h"

namespace Orvik::UI {

// Clips shown one after another through a mixer of their own. All clips run together while the
// animation plays (the hidden ones at weight 0); the shown one hands over to the next when it
// reaches its end, and a play-once last clip pauses the whole queue on its last frame.
class QueuedUserInterfaceAnimation : public IUserInterfaceAnimation {
public:
    QueuedUserInterfaceAnimation(std::string name, const Platform::Animation::PlayableGraph& graph,
                                 std::vector<std::shared_ptr<const Platform::Animation::AnimationClip>> clips);

    const std::string& Name() const override { return name; }
    Platform::Animation::Playable Playable() const override { return mixerPlayable; }
    int Port() const override { return port; }
    void SetPort(int value) override { port = value; }
    void Play() override;
    void Pause() override;
    void Rewind() override;
    void Update(double deltaTime) override;

    int PlayingIndex() const { return playingIndex; }
    bool Enabled() const { return enabled; }

private:
    bool Reached(int index) const;
    void SetAllClips(bool play);

    std::string name;
    std::vector<std::shared_ptr<const Platform::Animation::AnimationClip>> clips;
    std::vector<Platform::Animation::AnimationClipPlayable> clipPlayables;
    Platform::Animation::AnimationMixerPlayable mixerPlayable;
    int port = -1;
    bool enabled = false;
    bool enableDirty = false;
    int playingIndex = 0;
};

}  // namespace Orvik::UI

/*
 * Builds a mixer under its own playable and drives named animations through it. OnPlayableCreate
 * must run first, since adding an animation uses the graph and mixer set there. An added animation
 * starts paused at weight 0 and is ticked on each PrepareFrame, shown or not.
 */
#include "src/ui/UserInterfaceAnimationPlayable.h"

#include "src/ui/QueuedUserInterfaceAnimation.h"
#include "src/ui/UserInterfaceAnimation.h"

namespace Orvik::UI {

using namespace Platform::Animation;

void UserInterfaceAnimationPlayable::OnPlayableCreate(Playable own) {
    playable = own;
    playableGlaph = own.GetGraph();
    // Starts with no inputs; Add appends one per animation.
    mixerPlayable = AnimationMixerPlayable::Create(playableGlaph, 0);
    playable.SetInputCount(1);
    playable.ConnectInput(0, mixerPlayable, 0, 1.0f);
}

void UserInterfaceAnimationPlayable::PrepareFrame(Playable, const FrameData& info) {
    for (const auto& animation : userInterfaceAnimations) animation->Update(info.deltaTime);
}

void UserInterfaceAnimationPlayable::Add(std::shared_ptr<IUserInterfaceAnimation> animation) {
    animation->Pause();
    // The input index becomes the port that Play compares with its loop index; weight 0 keeps the
    // animation hidden until then.
    animation->SetPort(mixerPlayable.AddInput(animation->Playable(), 0, 0.0f));
    userInterfaceAnimations.push_back(std::move(animation));
}

void UserInterfaceAnimationPlayable::AddClipQueue(const std::string& name, std::vector<std::shared_ptr<const AnimationClip>> clips) {
    Add(std::make_shared<QueuedUserInterfaceAnimation>(name, playableGlaph, std::move(clips)));
}

void UserInterfaceAnimationPlayable::AddClip(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
    Add(std::make_shared<UserInterfaceAnimation>(name, playableGlaph, std::move(clip)));
}

// Searches in insertion order, so a later animation with a duplicate name is still ticked but
// cannot be reached by name.
IUserInterfaceAnimation* UserInterfaceAnimationPlayable::Find(const std::string& name) const {
    for (const auto& animation : userInterfaceAnimations)
        if (animation->Name() == name) return animation.get();
    return nullptr;
}

void UserInterfaceAnimationPlayable::Play(const std::string& name) {
    auto* animation = Find(name);
    if (!animation) return;
    // With three inputs and port 1 the weights become 0, 1, 0. An unknown name has already
    // returned, leaving the shown animation as it was.
    for (int i = 0; i < mixerPlayable.GetInputCount(); ++i) mixerPlayable.SetInputWeight(i, i == animation->Port() ? 1.0f : 0.0f);
    animation->Play();
}

void UserInterfaceAnimationPlayable::Pause(const std::string& name) {
    if (auto* animation = Find(name)) animation->Pause();
}

void UserInterfaceAnimationPlayable::Rewind(const std::string& name) {
    if (auto* animation = Find(name)) animation->Rewind();
}

}  // namespace Orvik::UI

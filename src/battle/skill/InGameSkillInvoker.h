#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Subjects.h"
#include "src/masterdata/SkillEffectMasterData.h"

namespace Platform::Core {
class GameObject;
}

namespace Orvik::Battle {

class AbstractSkillEffect;
class AbstractSkillLifeCycle;
class AbstractSkillRange;
class CharacterBehaviour;
class SkillEffectInstance;

// Runs a skill's activations, one at a time: it makes each activation, gives the effects to the
// characters its range reaches, shows the visual effects and reports entries to the status HUD.
class InGameSkillInvoker {
public:
    InGameSkillInvoker(CharacterBehaviour* owner, std::string displayName, std::string activationMessage,
                       bool isShowMessageInStatus, int triggerId, const AbstractSkillEffect* skillEffectTemplate,
                       const AbstractSkillLifeCycle* lifeCycleTemplate, const AbstractSkillRange* rangeTemplate,
                       const Platform::Core::GameObject* visualEffectOnOwnerTemplate,
                       MasterData::SkillTargetType effectOnOwnerWatcher,
                       const Platform::Core::GameObject* visualEffectOnCharacterTemplate);
    ~InGameSkillInvoker();
    InGameSkillInvoker(const InGameSkillInvoker&) = delete;
    InGameSkillInvoker& operator=(const InGameSkillInvoker&) = delete;

    // Ends a running activation, then starts a new one.
    void Invoke();
    // Ends the running activation and removes every character's visual effect at once.
    void Stop();
    // Stop, then drop the invoker's own subscriptions.
    void Dispose();

    void PlayOwnerEffect();
    void StopOwnerEffect();
    void PlayVisualEffectOnCharacter(CharacterBehaviour* character, const Platform::Core::GameObject* effectTemplate);
    void StopVisualEffectOnCharacter(CharacterBehaviour* character);

    bool HasVisualEffectOnCharacter() const { return visualEffectOnCharacterTemplate_ != nullptr; }
    bool HasActiveInstance() const { return currentInstance_ != nullptr; }
    const std::shared_ptr<SkillEffectInstance>& CurrentInstance() const { return currentInstance_; }
    CharacterBehaviour* Owner() const { return owner_; }
    // The visual effect a character in range shows, or none.
    Platform::Core::GameObject* CharacterEffect(const CharacterBehaviour* character) const;
    Platform::Core::GameObject* OwnerEffect() const { return ownerEffect_.get(); }

private:
    using Pair = std::pair<std::shared_ptr<SkillEffectInstance>, CharacterBehaviour*>;

    void OnEnterHandler(const Pair& entered);
    void OnExitHandler(const Pair& left);
    void OnFinishHandler(const std::shared_ptr<SkillEffectInstance>& instance);
    // Whether this peer shows the owner effect.
    bool ShowsOwnerEffect() const;

    CharacterBehaviour* owner_;
    Platform::Core::Ref<CharacterBehaviour> ownerRef_;
    std::string displayName_;
    std::string activationMessage_;
    bool isShowMessageInStatus_;
    int triggerId_;
    const AbstractSkillEffect* skillEffectTemplate_;
    const AbstractSkillLifeCycle* lifeCycleTemplate_;
    const AbstractSkillRange* rangeTemplate_;
    const Platform::Core::GameObject* visualEffectOnOwnerTemplate_;
    MasterData::SkillTargetType effectOnOwnerWatcher_;
    const Platform::Core::GameObject* visualEffectOnCharacterTemplate_;

    std::shared_ptr<SkillEffectInstance> currentInstance_;
    Platform::Reactive::Subject<Pair> onEnter_;
    Platform::Reactive::Subject<Pair> onExit_;
    Platform::Reactive::Subject<std::shared_ptr<SkillEffectInstance>> onFinish_;
    std::map<int, Platform::Core::Ref<Platform::Core::GameObject>> characterEffectMap_;
    Platform::Core::Ref<Platform::Core::GameObject> ownerEffect_;
    // Pending status substitutions: the killer stood in for that character's entry, so it stands
    // in for the same character's exit. Keyed by trigger and character so that another
    // character's exit never consumes it.
    std::vector<std::pair<int, int>> switchKillerIds_;
    Platform::Reactive::CompositeDisposable disposable_;
};

}  // namespace Orvik::Battle

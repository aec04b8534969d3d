#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "src/battle/skill/AbstractSkillEffect.h"

namespace Orvik::Battle {

class CharacterBodySilhouette;

// Shows a survivor's fellow survivors to that survivor's own player, on that player's peer only;
// optionally refreshed at every survivor state change.
class DetectFellowSkillEffect : public AbstractSkillEffect {
public:
    float time = 5.0f;
    bool injured = false;
    bool infinity = false;
    bool observeSurvivorStateChange = false;

    DetectFellowSkillEffect() = default;
    // A copy takes the settings; what an activation holds stays with it.
    DetectFellowSkillEffect(const DetectFellowSkillEffect& other);

    void Privilege(CharacterBehaviour* owner, CharacterBehaviour* target) override;
    void Deprivation(CharacterBehaviour* character) override;

    CharacterBehaviour* Owner() const { return owner_.get(); }
    CharacterBehaviour* Character() const { return character_.get(); }
    // The current result, without the characters that are gone; none before the first Detect.
    std::optional<std::vector<CharacterBehaviour*>> Targets() const;
    const std::vector<std::shared_ptr<CharacterBodySilhouette>>& Silhouettes() const { return silhouettes; }

protected:
    void OnDestroy() override { subscriptions.Dispose(); }

private:
    void Detect();

    Platform::Core::Ref<CharacterBehaviour> owner_;
    Platform::Core::Ref<CharacterBehaviour> character_;
    // Kept as references: a fellow may leave the battle while listed.
    std::optional<std::vector<Platform::Core::Ref<CharacterBehaviour>>> targets_;
    Platform::Reactive::CompositeDisposable subscriptions;
    std::vector<std::shared_ptr<CharacterBodySilhouette>> silhouettes;
};

}  // namespace Orvik::Battle

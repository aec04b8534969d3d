#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/SimpleAnimation.h"
#include "src/data/BattleResult.h"
#include "src/data/PlayerRole.h"

namespace Orvik::Battle {

// The badge over one survivor row: escaped, down or still in battle, with the killer's mark over
// it when the viewer fought as the killer.
class PlayerResultAnimation : public Platform::Core::Behaviour {
public:
    static constexpr const char* StateName = "Default";

    // Authored; each animation on an object of its own, any may be unset.
    Platform::Core::Ref<Platform::UI::SimpleAnimation> loseAnimation;
    Platform::Core::Ref<Platform::UI::SimpleAnimation> winAnimation;
    Platform::Core::Ref<Platform::UI::SimpleAnimation> inBattleAnimation;
    Platform::Core::Ref<Platform::Core::GameObject> tume;

    PlayerResultAnimation() = default;
    PlayerResultAnimation(const PlayerResultAnimation& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Ends when the badge has stopped playing, or at once without the badge; a result out of range
    // throws std::out_of_range.
    Platform::Async::Task<> Play(SharedModels::PlayerResult playerResult, SharedModels::PlayerRole role);
    // Every badge off; the mark stays as it is.
    void HideResult();

protected:
    void Awake() override;
};

}  // namespace Orvik::Battle

#pragma once
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/SimpleAnimation.h"
#include "src/data/BattleResult.h"
#include "src/data/PlayerRole.h"

namespace Orvik::Battle {

// The result banner, chosen by the viewer's side and the battle's outcome.
class BattleResultAnimation : public Platform::Core::Behaviour {
public:
    static constexpr const char* StateName = "Default";

    // Authored; any may be unset.
    Platform::Core::Ref<Platform::UI::SimpleAnimation> loseAnimation;
    Platform::Core::Ref<Platform::UI::SimpleAnimation> drawAnimation;
    Platform::Core::Ref<Platform::UI::SimpleAnimation> winAnimation;
    Platform::Core::Ref<Platform::UI::SimpleAnimation> perfectWinKillerAnimation;
    Platform::Core::Ref<Platform::UI::SimpleAnimation> perfectWinSurvivorAnimation;

    BattleResultAnimation() = default;
    BattleResultAnimation(const BattleResultAnimation& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The banner for the pair, or none (None, or an unset banner); a role or outcome out of range
    // throws std::out_of_range.
    Platform::UI::SimpleAnimation* Choose(SharedModels::PlayerRole role, SharedModels::BattleResult battleResult) const;
    // Ends when the chosen banner has stopped playing, at once without one.
    Platform::Async::Task<> Play(SharedModels::PlayerRole role, SharedModels::BattleResult battleResult);
    void HideResult();

    // Switches the animation's object on and plays its "Default" state from the start; ends once
    // it has stopped, checked once a frame.
    static Platform::Async::Task<> PlayToTheEnd(Platform::UI::SimpleAnimation* animation,
                                                Platform::Async::CancellationToken cancellation);

protected:
    void Awake() override;
};

}  // namespace Orvik::Battle

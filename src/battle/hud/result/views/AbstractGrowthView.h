#pragma once
#include <functional>
#include <memory>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/battle/hud/result/views/ExpAnimator.h"
#include "src/battle/hud/result/views/LevelUpEffect.h"
#include "src/data/PlayerGrowth.h"
#include "src/repositories/ILevelResolver.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Battle {

// What the character and the player growth panels share: the counted gauge, the level-up effects,
// a tap that skips the count and a tap that closes the panel, which then destroys itself.
class AbstractGrowthView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Text> currentExpText;
    Platform::Core::Ref<Platform::UI::Text> nextExpText;
    Platform::Core::Ref<Platform::UI::Text> levelText;
    Platform::Core::Ref<Platform::UI::Image> expGaugeImage;
    float animationDuration = 3.0f;
    float tweenPower = 0.0f;
    Platform::Core::Ref<LevelUpEffect> levelUpEffect;
    Platform::Core::Ref<Platform::Core::GameObject> confirmation;  // may be unset
    float levelUpEffectDestroyTime = 3.0f;
    Platform::Core::Ref<Platform::UI::Button> tapButton;

    AbstractGrowthView() = default;
    AbstractGrowthView(const AbstractGrowthView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Draw(const ExpAnimator& animator);

protected:
    // Hides the effect template and the confirmation.
    void Prepare();
    // Skip by tap, fade in, count (each level reached told to onLevelUp, in order), the
    // confirmation, a tap, fade out, destroy. afterFadeIn runs right after the fade-in.
    Platform::Async::Task<> Run(std::shared_ptr<ExpAnimator> animator, std::function<void()> afterFadeIn,
                                std::function<void(int)> onLevelUp);
    // A copy of the effect template under the panel, on, showing the level; the whole copy goes after
    // levelUpEffectDestroyTime.
    void SpawnLevelUpEffect(int level);
};

}  // namespace Orvik::Battle

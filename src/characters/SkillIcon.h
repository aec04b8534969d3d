#pragma once
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/reactive/Observable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "src/models/SkillIconViewModel.h"
#include "src/models/SkillModel.h"
#include "src/ui/AsyncSprite.h"

namespace Orvik::Characters {

// A skill's picture with its level, grey-out, highlight, selection frame and notice badge.
class SkillIcon : public Platform::Core::Behaviour {
public:
    using ViewModel = SkillIconViewModel;

    // Authored.
    Platform::Core::Ref<UI::AsyncSprite> iconImage;
    Platform::Core::Ref<Platform::Core::GameObject> grayImage;
    Platform::Core::Ref<Platform::Core::GameObject> noticeBadgeImage;
    Platform::Core::Ref<Platform::Core::GameObject> skillLevelRoot;
    Platform::Core::Ref<Platform::UI::Text> skillLevel;
    Platform::Core::Ref<Platform::UI::Button> selectButton;
    Platform::Core::Ref<Platform::Core::GameObject> groundAnimation;
    // The growth effect; an instance lives for GrowthAnimationSeconds under the icon.
    Platform::Core::Ref<Platform::Core::GameObject> unlockAnimationTemplate;
    Platform::Core::Ref<Platform::Core::GameObject> selectFrame;
    Platform::Math::Color normalTextColor = Platform::Math::Color::white();
    Platform::Math::Color levelMaxTextColor = Platform::Math::Color::white();

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    const std::optional<SkillModel>& Skill() const { return skill; }
    void SetActive(bool isActive) { gameObject()->SetActive(isActive); }
    // Applies what the view model carries: its skill, then each flag that has a value.
    void SetViewModel(const ViewModel& viewModel);
    // The skill, its picture (loading, not awaited) and its level as "level/max".
    void SetModel(const SkillModel& model);
    // The skill shown at each tap; taps before the first skill yield nothing.
    Platform::Reactive::Observable<SkillModel> OnSelect();
    void PlayGrowthAnimation();

    static constexpr float GrowthAnimationSeconds = 1.0f;

protected:
    void Awake() override;

private:
    // Loads the picture, then marks a placeholder with the skill's initial unless a newer skill came.
    Platform::Async::Task<> ShowIcon(SkillModel model);

    std::optional<SkillModel> skill;
};

}  // namespace Orvik::Characters

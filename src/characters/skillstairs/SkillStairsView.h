#pragma once
#include <cstdint>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ScrollRect.h"
#include "src/characters/skillstairs/SkillStairsCharacterProfile.h"
#include "src/characters/skillstairs/SkillStairsSidePanel.h"
#include "src/characters/skillstairs/SkillStairsStep.h"
#include "src/models/SkillStairsModel.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/OrvikButton.h"

namespace Orvik::MasterData {
class CharacterMasterData;
}

namespace Orvik::Characters {

// The skill stairs screen's widgets: the scrolling row of steps, the profile, the reset button and
// the side panel; turns the panel's decisions into learn and level-up streams.
class SkillStairsView : public Platform::Core::Behaviour {
public:
    using LevelChange = SkillStairsSidePanel::LevelChange;

    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    std::vector<Platform::Core::Ref<SkillStairsStep>> stepViews;
    Platform::Core::Ref<SkillStairsSidePanel> sidePanel;
    Platform::Core::Ref<SkillStairsCharacterProfile> characterProfile;
    Platform::Core::Ref<UI::OrvikButton> resetButton;
    Platform::Core::Ref<Platform::UI::ScrollRect> scrollRect;
    float scrollTime = 1.0f;

    SkillStairsView() = default;
    // A copy takes the authored fields; its streams and subscriptions are its own.
    SkillStairsView(const SkillStairsView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Async::Task<> SetCharacterProfile(const MasterData::CharacterMasterData& master);
    // Steps beyond the widgets are left out with a warning.
    void SetSkillStairs(const SkillStairsModel& skillStairs, std::int32_t ownedSkillPoint);
    // The growth effect on the step's learned skill; at its maximum, the line to the next step and
    // that step's number. `step` is a step of `skillStairs`.
    Platform::Async::Task<> PlayGrowthPerformance(SkillStairsModel skillStairs, std::int32_t stepIndex);
    void ForceScroll(std::int32_t stepIndex, std::int32_t totalStep);
    void ResetHighlight() const;

    Platform::Reactive::Observable<SkillModel> OnLearnSkill() const { return onLearnSkill; }
    Platform::Reactive::Observable<LevelChange> OnLevelUpSkill() const { return onLevelUpSkill; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnReset() const;
    Platform::Async::Task<> FadeIn();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Reactive::Subject<SkillModel> onLearnSkill;
    Platform::Reactive::Subject<LevelChange> onLevelUpSkill;
    Platform::Reactive::CompositeDisposable resetViewCycle;
};

}  // namespace Orvik::Characters

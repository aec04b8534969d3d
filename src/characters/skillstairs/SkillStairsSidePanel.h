#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Text.h"
#include "src/characters/SkillDetail.h"
#include "src/characters/skills/NeedSkillPoint.h"
#include "src/characters/skills/SkillLevelStepper.h"
#include "src/models/SkillStairsModel.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/OrvikButton.h"

namespace Orvik::Characters {

// The panel that opens for a tapped skill: learn one candidate of a learnable step, or raise a
// learned skill to a chosen level, with the cost shown first.
class SkillStairsSidePanel : public Platform::Core::Behaviour {
public:
    using LevelChange = std::pair<SkillModel, std::int32_t>;

    static constexpr const char* PreconditionHint = "グループ{0}を最大まで強化することで習得出来ます";
    static constexpr const char* LearnableHint = "グループ内でスキルは一つしか習得できません";
    static constexpr const char* LearnedHint = "習得済みです";

    // Authored.
    std::vector<Platform::Core::Ref<SkillDetail>> skillDetails;
    Platform::Core::Ref<UI::OrvikButton> learnButton;
    Platform::Core::Ref<UI::OrvikButton> levelUpButton;
    Platform::Core::Ref<SkillLevelStepper> levelStepper;
    Platform::Core::Ref<NeedSkillPoint> stepUpPoint;
    Platform::Core::Ref<UI::OrvikButton> backButton;
    Platform::Core::Ref<Platform::Core::GameObject> attentionRoot;
    Platform::Core::Ref<Platform::UI::Text> attentionText;
    Platform::Core::Ref<UI::FadeBehaviour> fader;

    SkillStairsSidePanel() = default;
    // A copy takes the authored fields; its streams and subscriptions are its own.
    SkillStairsSidePanel(const SkillStairsSidePanel& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Level-up mode for a learned skill below its maximum, else the step's candidates.
    void SetStep(const SkillStairsModel& stairs, std::int32_t stepIndex, const SkillModel& selectSkill, std::int32_t ownedSkillPoint);
    void ResetView();
    void ShowStepSkills(const SkillStairsModel::Step& step, std::int32_t ownedSkillPoint);
    void ShowLevelUpSkill(const SkillModel& selectSkill, std::int32_t ownedSkillPoint);
    void SelectSkillDetail(const SkillModel& skill, std::int32_t ownedSkillPoint);
    void ShowAttention(const std::string& text) const;
    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClose() const;
    // Each learn tap yields the selected candidate; taps before any selection yield nothing.
    Platform::Reactive::Observable<SkillModel> OnLearnSkill() const { return onLearnSkill; }
    // Each level-up tap yields the skill and its target level.
    Platform::Reactive::Observable<LevelChange> OnLevelUpSkill() const { return onLevelUpSkill; }

protected:
    void Awake() override;
    void OnDestroy() override { resetViewCycle.Dispose(); }

private:
    std::optional<SkillStairsModel> stairs;
    std::optional<SkillModel> selectedSkill;
    std::optional<LevelChange> levelChange;
    Platform::Reactive::ReplaySubject<SkillModel> onSelectSkill{1};
    Platform::Reactive::Subject<LevelChange> onLevelChangedSkill;
    Platform::Reactive::Subject<SkillModel> onLearnSkill;
    Platform::Reactive::Subject<LevelChange> onLevelUpSkill;
    Platform::Reactive::CompositeDisposable resetViewCycle;
};

}  // namespace Orvik::Characters

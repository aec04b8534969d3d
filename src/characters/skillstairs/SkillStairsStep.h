#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Image.h"
#include "src/characters/SkillIcon.h"
#include "src/models/SkillStairsModel.h"

namespace Orvik::Characters {

// One step of the stairs: its candidates' icons, its number and the line to the next step.
class SkillStairsStep : public Platform::Core::Behaviour {
public:
    // A tap on one of the step's icons: the stairs shown, the step's index and the tapped skill.
    struct Selection {
        SkillStairsModel stairs;
        std::int32_t stepIndex;
        SkillModel skill;
        const SkillStairsModel::Step& Step() const { return stairs.Steps().at(static_cast<std::size_t>(stepIndex)); }
    };

    // Authored.
    std::vector<Platform::Core::Ref<SkillIcon>> icons;
    Platform::Core::Ref<Platform::Core::GameObject> numberLockImage;
    Platform::Core::Ref<Platform::Core::GameObject> releasableText;
    Platform::Core::Ref<Platform::Core::GameObject> numberBackgroundEffect;
    Platform::Core::Ref<Platform::UI::Image> backLineImage;
    Platform::Core::Ref<Platform::UI::Image> foreLineImage;
    float stepUpLineTime = 1.0f;

    SkillStairsStep() = default;
    // A copy takes the authored fields; its model and subscriptions are its own.
    SkillStairsStep(const SkillStairsStep& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Shows step `stepIndex` of `stairs`; candidates beyond the icons are left out with a warning.
    void SetModel(const SkillStairsModel& stairs, std::int32_t stepIndex);
    void ShowStepNumber(const SkillStairsModel::Step& step) const;
    void SetActive(bool active) { gameObject()->SetActive(active); }
    void SetHighlightSkillIcons(bool value) const;
    // The first icon showing that skill plays its growth effect; none, nothing.
    void PlaySkillGrowthAnimation(const SkillModel& skill) const;
    // Fills the fore line over stepUpLineTime; cancelled when the widget goes.
    Platform::Async::Task<> PlayStepUpLineAnimation();
    Platform::Async::Task<> UnlockNumberAnimation() const;
    Platform::Reactive::Observable<Selection> OnSelect() const { return onSelect; }

protected:
    void Awake() override;
    void OnDestroy() override { resetViewCycle.Dispose(); }

private:
    std::optional<SkillStairsModel> stairs;
    std::int32_t stepIndex = 0;
    Platform::Reactive::Subject<SkillModel> onSelectSkill;
    Platform::Reactive::Subject<Selection> onSelect;
    Platform::Reactive::CompositeDisposable resetViewCycle;
};

}  // namespace Orvik::Characters

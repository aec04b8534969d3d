#pragma once
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "src/models/SkillModel.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/IPresenter.h"

namespace Orvik::UI {

// The modal popup of one skill: its detail row at the skill's own level. It closes on the first
// tap of its background; it does not answer the back key.
class SkillDetailToast : public Platform::Core::Behaviour, public IPresenter {
public:
    // Authored: skillDetail is the component of the detail row (it implements ISkillDetail).
    Platform::Core::Ref<FadeBehaviour> fader;
    Platform::Core::Ref<Platform::Core::Behaviour> skillDetail;
    Platform::Core::Ref<Platform::UI::Button> backgroundButton;

    void RemapReferences(const Platform::Core::CloneMap& map) override {
        fader = map.Map(fader.get());
        skillDetail = map.Map(skillDetail.get());
        backgroundButton = map.Map(backgroundButton.get());
    }

    void SetSkill(const SkillModel& skill);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> HideAndDestroy();

protected:
    void Awake() override;
};

}  // namespace Orvik::UI

#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/hud/ButtonActionType.h"
#include "src/battle/hud/InGameProgressView.h"
#include "src/battle/hud/input/InGameInputButtonsActionMapping.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::UI::Input {
class InputMapping;
}

namespace Orvik::Battle {

class CharacterBehaviour;
class ContextualButtonView;
class IContextualActionTarget;
class IInGameItem;
class IProgression;
class InGameCurrentItemButtonView;
class InGameMainButton;
class InGameSkill;
class InGameSkillButton;
class MimicButton;

// The icon the movement button shows for one movement mode.
struct MovementButtonIcon {
    CharacterMovement movementType = CharacterMovement::Run;
    // A sprite address; empty for none.
    std::string icon;
};

// One layout of on-screen action buttons. When it wakes it puts its mapping into the input system
// and binds its buttons; each frame it turns each of its actions' controls into a state, held back
// by the mask, by switched-off buttons and by actions that must be released once first. It also
// drives the widgets around its buttons; every widget is optional.
class InGameInputButtonsView : public UI::FadeBehaviour {
public:
    // Authored.
    std::shared_ptr<const UI::Input::InputMapping> inputMapping;
    InGameInputButtonsActionMapping buttonMapping;
    std::vector<MovementButtonIcon> movementButtonIcons;
    Platform::Core::Ref<Platform::UI::Image> movementButtonIconImage;
    Platform::Core::Ref<ContextualButtonView> contextualActionButton;
    Platform::Core::Ref<InGameCurrentItemButtonView> currentItemButton;
    Platform::Core::Ref<InGameProgressView> sensingCoolDownProgressionView;
    Platform::Core::Ref<Platform::UI::Button> immortalButton;
    Platform::Core::Ref<Platform::UI::Image> immortalPowerGauge;
    Platform::Core::Ref<Platform::Core::GameObject> immortalAvailableHighlight;
    Platform::Core::Ref<MimicButton> mimicButton;
    Platform::Core::Ref<InGameMainButton> mainButton;
    Platform::Core::Ref<InGameSkillButton> activeSkillButton;
    Platform::Core::Ref<InGameSkillButton> dyingSkillButton;

    InGameInputButtonsView();
    // A copy takes the authored fields; its run-time state starts afresh.
    InGameInputButtonsView(const InGameInputButtonsView& other);
    ~InGameInputButtonsView() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // After the input system's controls, before the input view reads the states.
    static constexpr int UpdateOrder = 11;
    int ExecutionOrder() const override;

    bool IsPressed(ButtonActionType buttonActionType) const;
    void SetMask(ButtonActionType value) { mask = value; }
    ButtonActionType Mask() const { return mask; }
    void EnableButton(ButtonActionType buttonActionType, bool value);
    void SetIsToggle(ButtonActionType actionType, bool isToggle) { ButtonInteractionTypes[actionType] = isToggle; }

    // `inputView` lends its buttons while this layout stays the one the input view reads; held
    // presses of its actions count only after a release. Overrides do not nest.
    void Override(InGameInputButtonsView* inputView);
    void ClearOverride();
    bool CheckCurrentViewIsActive(const InGameInputButtonsView* inputView) const;
    void ReBind();

    void SetActiveSkill(std::shared_ptr<InGameSkill> skill);
    void SetDyingSkill(std::shared_ptr<InGameSkill> skill);
    void SetCurrentItem(const std::shared_ptr<IInGameItem>& currentItem);
    void SetImmortalPower(float rate);
    void SetMovementButtonLabel(CharacterMovement characterMovement);
    void SetAttackRestricted(CharacterBehaviour* characterBehaviour);
    void EnableContextualButton(IContextualActionTarget* target, const std::string& text);
    void DisableContextualButton();
    void SetSensingCoolDownProgression(std::shared_ptr<const IProgression> sensingCoolDownProgression);
    void SetCopyMimicCoolDownProgression(std::shared_ptr<const IProgression> sensingCoolDownProgression);
    Platform::Async::Task<> SetMimicTarget(std::string masterId);

    std::map<ButtonActionType, bool> ButtonInteractionTypes;
    const std::map<ButtonActionType, bool>& ButtonStates() const { return buttonStates; }
    InGameInputButtonsView* OverrideButtons() const { return overrideButtons.get(); }
    const std::set<ButtonActionType>& PendingActions() const { return pendingActions; }
    const std::set<ButtonActionType>& DisbledButtons() const { return disbledButtons; }
    const std::set<ButtonActionType>& CurrentActions() const { return currentActions; }
    const std::shared_ptr<InGameSkill>& CurrentActiveSkill() const { return currentActiveSkill; }
    const std::shared_ptr<InGameSkill>& CurrentDyingSkill() const { return currentDyingSkill; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnOverrideView() const { return onOverrideView; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::set<ButtonActionType> Keys() const;
    void MergeMappingOf(const InGameInputButtonsView& layout, bool replace) const;

    std::map<ButtonActionType, bool> buttonStates;
    ButtonActionType mask = ButtonActionType::All;
    Platform::Core::Ref<InGameInputButtonsView> overrideButtons;
    std::set<ButtonActionType> pendingActions;
    std::set<ButtonActionType> disbledButtons;
    std::set<ButtonActionType> currentActions;
    std::shared_ptr<InGameSkill> currentActiveSkill;
    std::shared_ptr<InGameSkill> currentDyingSkill;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onOverrideView;
    Platform::Reactive::CompositeDisposable activeSkillSubscriptions;
    Platform::Reactive::DisposablePtr attackRestrictionSubscription;
};

}  // namespace Orvik::Battle

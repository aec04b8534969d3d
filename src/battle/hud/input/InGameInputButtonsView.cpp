/*
 * Turns the input system's controls into pressed states for one layout and passes game state on to
 * the widgets around its buttons. Awake installs the layout's mapping, collects its actions and
 * binds its buttons; Update then rewrites the state of each current action every frame, and
 * IsPressed reads the result. Override adds a lender's actions to that set and installs its
 * mapping, and ClearOverride brings back this layout's own; both hold the lender's actions until
 * they are released. The active skill is polled every frame, but its button is told only of
 * changes and of a switch of override.
 */
#include "src/battle/hud/input/InGameInputButtonsView.h"

#include <stdexcept>

#include "platform/reactive/FrameObservables.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/input/ButtonControlResolver.h"
#include "src/battle/hud/input/ContextualButtonView.h"
#include "src/battle/hud/input/InGameCurrentItemButtonView.h"
#include "src/battle/hud/input/InGameInputSystem.h"
#include "src/battle/hud/input/InGameMainButton.h"
#include "src/battle/hud/input/InGameSkillButton.h"
#include "src/battle/hud/input/InputMapping.h"
#include "src/battle/hud/input/MimicButton.h"
#include "src/battle/hud/input/VirtualButton.h"
#include "src/battle/skill/InGameSkill.h"

namespace Orvik::Battle {

namespace {

// Without an input system no action counts as pressed.
bool ButtonsViewPress(ButtonActionType action) {
    auto* system = InGameInputSystem::Instance();
    return system && system->IsPress(action);
}

}  // namespace

InGameInputButtonsView::InGameInputButtonsView() = default;

// The copied references still point at the original's widgets until RemapReferences runs. A new
// authored reference to a widget therefore has to be added both here and there; the input mapping
// and the icon list are plain data and need no remapping.
InGameInputButtonsView::InGameInputButtonsView(const InGameInputButtonsView& other)
    : FadeBehaviour(other),
      inputMapping(other.inputMapping),
      buttonMapping(other.buttonMapping),
      movementButtonIcons(other.movementButtonIcons),
      movementButtonIconImage(other.movementButtonIconImage),
      contextualActionButton(other.contextualActionButton),
      currentItemButton(other.currentItemButton),
      sensingCoolDownProgressionView(other.sensingCoolDownProgressionView),
      immortalButton(other.immortalButton),
      immortalPowerGauge(other.immortalPowerGauge),
      immortalAvailableHighlight(other.immortalAvailableHighlight),
      mimicButton(other.mimicButton),
      mainButton(other.mainButton),
      activeSkillButton(other.activeSkillButton),
      dyingSkillButton(other.dyingSkillButton) {}

InGameInputButtonsView::~InGameInputButtonsView() = default;

void InGameInputButtonsView::RemapReferences(const Platform::Core::CloneMap& map) {
    FadeBehaviour::RemapReferences(map);
    buttonMapping.Remap(map);
    movementButtonIconImage = map.Map(movementButtonIconImage.get());
    contextualActionButton = map.Map(contextualActionButton.get());
    currentItemButton = map.Map(currentItemButton.get());
    sensingCoolDownProgressionView = map.Map(sensingCoolDownProgressionView.get());
    immortalButton = map.Map(immortalButton.get());
    immortalPowerGauge = map.Map(immortalPowerGauge.get());
    immortalAvailableHighlight = map.Map(immortalAvailableHighlight.get());
    mimicButton = map.Map(mimicButton.get());
    mainButton = map.Map(mainButton.get());
    activeSkillButton = map.Map(activeSkillButton.get());
    dyingSkillButton = map.Map(dyingSkillButton.get());
}

int InGameInputButtonsView::ExecutionOrder() const { return UpdateOrder; }

// An action whose button reference is null still counts as a key: it is evaluated each frame
// although nothing on screen stands for it.
std::set<ButtonActionType> InGameInputButtonsView::Keys() const {
    std::set<ButtonActionType> keys;
    for (const auto& [action, button] : buttonMapping) keys.insert(action);
    return keys;
}

void InGameInputButtonsView::MergeMappingOf(const InGameInputButtonsView& layout, bool replace) const {
    auto* system = InGameInputSystem::Instance();
    if (!system) return;
    // A layout without a mapping hands over a null resolver, which leaves the input system with no
    // controls, so its actions all read as not pressed.
    auto resolver = layout.inputMapping ? layout.inputMapping->GetResolver() : nullptr;
    if (replace)
        system->Override(std::move(resolver));
    else
        system->Merge(std::move(resolver));
}

// Until this has run, the set of current actions is empty and Update evaluates nothing.
void InGameInputButtonsView::Awake() {
    FadeBehaviour::Awake();
    DisableContextualButton();
    MergeMappingOf(*this, false);
    currentActions = Keys();
    for (const auto& [action, button] : buttonMapping)
        if (auto* b = button.get()) b->Bind(action);
}

void InGameInputButtonsView::Update() {
    FadeBehaviour::Update();
    for (auto action : currentActions) {
        const bool press = ButtonsViewPress(action);
        // The mask is tested by shared bits, so an action passes when at least one of its bits is
        // in the mask. With a mask of None no action can be pressed, whatever its control says.
        buttonStates[action] = (action & mask) != ButtonActionType::None && !disbledButtons.contains(action) &&
                               !pendingActions.contains(action) && press;
        // A pending action is freed by the first frame in which its control is up. Held, held,
        // released, pressed gives the states false, false, false, true, so a press carried over
        // from before the switch never counts.
        if (!press) pendingActions.erase(action);
    }
}

void InGameInputButtonsView::OnDestroy() {
    activeSkillSubscriptions.Dispose();
    if (attackRestrictionSubscription) attackRestrictionSubscription->Dispose();
    FadeBehaviour::OnDestroy();
}

// This is the state of the last Update, not the live control, so a change of mask or of a disabled
// button shows only after the next one. An action never evaluated reads as false.
bool InGameInputButtonsView::IsPressed(ButtonActionType buttonActionType) const {
    auto found = buttonStates.find(buttonActionType);
    return found != buttonStates.end() && found->second;
}

void InGameInputButtonsView::EnableButton(ButtonActionType buttonActionType, bool value) {
    // Only this layout's own actions can be switched; a lender's extra actions are ignored here
    // even while it is lending.
    if (!buttonMapping.Contains(buttonActionType)) return;
    if (auto* button = buttonMapping.Find(buttonActionType)) button->gameObject()->SetActive(value);
    if (value)
        disbledButtons.erase(buttonActionType);
    else
        disbledButtons.insert(buttonActionType);
}

void InGameInputButtonsView::Override(InGameInputButtonsView* inputView) {
    if (!inputView) return;
    pendingActions = inputView->Keys();
    overrideButtons = inputView;
    // The lender takes over the mask, both skills and the toggle settings, so its buttons show the
    // same state as the ones they stand in for.
    inputView->SetMask(mask);
    inputView->SetActiveSkill(currentActiveSkill);
    inputView->SetDyingSkill(currentDyingSkill);
    MergeMappingOf(*inputView, false);
    for (const auto& [action, isToggle] : ButtonInteractionTypes) inputView->SetIsToggle(action, isToggle);
    currentActions = Keys();
    // The set becomes the union of both layouts: own actions A and B with a lender's B and C give
    // A, B and C. A keeps being evaluated, but against the controls of the lender's mapping.
    for (auto action : inputView->Keys()) currentActions.insert(action);
    // Sent last, so that subscribers already find the new actions and controls in place.
    onOverrideView.OnNext(Platform::Reactive::Unit{});
}

void InGameInputButtonsView::ClearOverride() {
    auto* lender = overrideButtons.get();
    if (!lender) return;
    // The lender's keys are read before the reference is dropped. An action both layouts share, if
    // still held at this moment, must be released once before it counts again.
    pendingActions = lender->Keys();
    overrideButtons = nullptr;
    MergeMappingOf(*this, true);
    currentActions = Keys();
    // The lender's actions are no longer evaluated: their last states must not stay pressed.
    std::erase_if(buttonStates, [this](const auto& entry) { return !currentActions.contains(entry.first); });
    onOverrideView.OnNext(Platform::Reactive::Unit{});
}

// The null check comes first, so a null argument does not match the empty reference of a layout
// without an override.
bool InGameInputButtonsView::CheckCurrentViewIsActive(const InGameInputButtonsView* inputView) const {
    auto* lender = overrideButtons.get();
    return lender && lender == inputView;
}

void InGameInputButtonsView::ReBind() {
    for (const auto& [action, button] : buttonMapping)
        if (auto* b = button.get()) b->Rebind();
}

// ---- widgets ------------------------------------------------------------------------------------

void InGameInputButtonsView::SetActiveSkill(std::shared_ptr<InGameSkill> skill) {
    // Stored even when there is no skill button, because Override hands it on to the lender.
    currentActiveSkill = skill;
    // A skill set later, none included, replaces this one's watchers.
    activeSkillSubscriptions.Clear();
    auto* button = activeSkillButton.get();
    if (!button) return;
    // No skill shows none: the button must not keep the previous skill's icon and dial.
    button->SetSkill(skill);
    if (!skill) return;
    Platform::Core::Ref<InGameSkillButton> target(button);
    // The watchers hold the skill weakly, so a running subscription does not keep it alive. Once
    // it is gone they report that it cannot trigger and has 0 uses.
    std::weak_ptr<InGameSkill> watched = skill;
    // The starting value reaches the button at once instead of on the next frame, and repeats are
    // dropped: polled counts of 2, 2, 1, 1 after a start of 2 send only 2 and 1.
    activeSkillSubscriptions.Add(Platform::Reactive::EveryUpdate()
                                     .Select([watched](long) {
                                         auto s = watched.lock();
                                         return s && s->CanTrigger();
                                     })
                                     .StartWith(skill->CanTrigger())
                                     .DistinctUntilChanged()
                                     .Subscribe([target](bool can) {
                                         if (auto* b = target.get()) b->SetCanTrigger(can);
                                     }));
    activeSkillSubscriptions.Add(Platform::Reactive::EveryUpdate()
                                     .Select([watched](long) {
                                         auto s = watched.lock();
                                         return s ? s->RemainedUsageCount : 0;
                                     })
                                     .StartWith(skill->RemainedUsageCount)
                                     .DistinctUntilChanged()
                                     .Subscribe([target](std::int32_t count) {
                                         if (auto* b = target.get()) b->SetRemainedUsageCount(count);
                                     }));
    // An override does not alter the skill, so the watcher above would stay silent; this one sends
    // the current value again.
    activeSkillSubscriptions.Add(onOverrideView.Subscribe([target, watched](Platform::Reactive::Unit) {
        auto s = watched.lock();
        if (auto* b = target.get(); b && s) b->SetCanTrigger(s->CanTrigger());
    }));
}

void InGameInputButtonsView::SetDyingSkill(std::shared_ptr<InGameSkill> skill) {
    currentDyingSkill = skill;
    if (auto* button = dyingSkillButton.get()) button->SetSkill(skill);
}

void InGameInputButtonsView::SetCurrentItem(const std::shared_ptr<IInGameItem>& currentItem) {
    if (auto* button = currentItemButton.get()) button->SetCurrentItem(currentItem);
    if (auto* button = mainButton.get()) button->SetCurrentItem(currentItem);
}

void InGameInputButtonsView::SetImmortalPower(float rate) {
    // A rate above 1 counts as full too, while 0.99 does not.
    const bool full = rate >= 1.0f;
    if (auto* button = immortalButton.get()) {
        button->SetInteractable(full);
        if (auto* highlight = immortalAvailableHighlight.get()) highlight->SetActive(full);
        if (auto* gauge = immortalPowerGauge.get(); gauge && full) gauge->gameObject()->SetActive(false);
    }
    if (auto* gauge = immortalPowerGauge.get(); gauge && !full) gauge->SetFillAmount(rate);
}

void InGameInputButtonsView::SetMovementButtonLabel(CharacterMovement characterMovement) {
    auto* image = movementButtonIconImage.get();
    if (!image) return;
    switch (characterMovement) {
        case CharacterMovement::Walk:
        case CharacterMovement::Run:
        case CharacterMovement::Sneak: {
            // With no entry for the mode the address stays empty, which clears the icon instead of
            // leaving the previous mode's.
            std::string sprite;
            for (const auto& entry : movementButtonIcons)
                if (entry.movementType == characterMovement) {
                    sprite = entry.icon;
                    break;
                }
            image->sprite = sprite;
            return;
        }
        // Dying keeps the icon that was showing; a value outside the four modes throws.
        case CharacterMovement::Dying: return;
    }
    throw std::out_of_range("characterMovement");
}

void InGameInputButtonsView::SetAttackRestricted(CharacterBehaviour* characterBehaviour) {
    // The check comes before the old subscription is ended, so a null character leaves the current
    // one in force.
    if (!characterBehaviour || !buttonMapping.Contains(ButtonActionType::Attack)) return;
    if (attackRestrictionSubscription) attackRestrictionSubscription->Dispose();
    Platform::Core::Ref<CharacterBehaviour> followed(characterBehaviour);
    Platform::Core::Ref<UI::Input::VirtualButton> attack(buttonMapping.Find(ButtonActionType::Attack));
    // The event's value is ignored; the flag is read from the character, and the button is
    // interactable exactly when the attack is not restricted.
    attackRestrictionSubscription = characterBehaviour->OnIsAttackRestricted().Subscribe([followed, attack](auto) {
        auto* c = followed.get();
        auto* b = attack.get();
        if (c && b && b->Button()) b->Button()->SetInteractable(!c->IsAttackRestricted());
    });
}

void InGameInputButtonsView::EnableContextualButton(IContextualActionTarget* target, const std::string& text) {
    if (auto* contextual = contextualActionButton.get()) contextual->EnableContextualActionButton(target, text);
}

void InGameInputButtonsView::DisableContextualButton() {
    if (auto* contextual = contextualActionButton.get()) contextual->DisableContextualActionButton();
}

void InGameInputButtonsView::SetSensingCoolDownProgression(std::shared_ptr<const IProgression> sensingCoolDownProgression) {
    if (auto* view = sensingCoolDownProgressionView.get()) view->SetTarget(std::move(sensingCoolDownProgression));
}

void InGameInputButtonsView::SetCopyMimicCoolDownProgression(std::shared_ptr<const IProgression> sensingCoolDownProgression) {
    if (auto* button = mimicButton.get()) button->SetCoolDownProgression(std::move(sensingCoolDownProgression));
}

Platform::Async::Task<> InGameInputButtonsView::SetMimicTarget(std::string masterId) {
    // The reference is copied and the id taken by value, so both live in the coroutine and stay
    // valid across the wait.
    Platform::Core::Ref<MimicButton> button = mimicButton;
    if (!button) co_return;
    auto set = button->SetMimicTarget(std::move(masterId));
    co_await set;
}

}  // namespace Orvik::Battle

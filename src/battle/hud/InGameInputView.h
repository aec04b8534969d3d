/*
 * Declares the meeting point between the on-screen controls, which write presses and stick values,
 * and the battle code, which polls flags or subscribes to press events. One bit mask holds the
 * presses, and the position of a button's bit picks its event stream. Layouts must be registered
 * before they can be set, and the movement mode is accepted by SetMovement only after the first
 * layout was set. Button enabling, attack restriction and the immortal rate live in a separate
 * buttons object.
 */
#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/ButtonActionType.h"
#include "src/battle/hud/InGameInputButtonsView.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Orvik::Battle {

class CharacterBehaviour;
class IContextualActionTarget;
class SensingTimer;

// The battle's on-screen input, one per battle scene: the virtual-pad layouts with their buttons,
// the movement mode and the aiming pad. A button counts as pressed only while input is enabled.
class InGameInputView : public UniqueBehaviour<InGameInputView> {
public:
    using Unit = Platform::Reactive::Unit;
    template <class T>
    using Observable = Platform::Reactive::Observable<T>;

    InGameInputView();
    // Used when the component is cloned; RemapReferences then points the aiming pad at the clone's
    // own.
    InGameInputView(const InGameInputView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Layouts.
    Platform::Async::Task<> RegisterLayout(const std::string& layoutId, const Platform::Assets::AssetReference& layout);
    // Nothing for an unknown id or the current layout.
    void SetLayout(const std::string& layoutId);
    const std::string& CurrentLayoutId() const { return currentLayoutId_; }
    // Fires when a layout change ends, and at once on subscription when none is under way.
    Observable<Unit> OnLayoutChangeFinished() const;

    // Held as a weak reference: the view does not keep the character alive, and TargetCharacter
    // gives null once it is gone or when none is attached.
    void AttachTargetCharacter(CharacterBehaviour* character);
    CharacterBehaviour* TargetCharacter() const;

    // The movement mode of the movement button; set only while a button set is loaded.
    void SetMovement(CharacterMovement movement);
    const Platform::Reactive::ReactiveProperty<CharacterMovement>& Movement() const { return movement_; }
    // Switches between sneaking and running. Unlike SetMovement it does not ask for a loaded
    // button set.
    void ToggleMovement();

    void Show();
    void Hide();
    // Visibility is separate from input: hiding the view neither disables input nor releases held
    // buttons.
    bool Visible() const { return visible_; }

    // Changes what the buttons object reports as enabled; IsPressed does not consult it.
    void EnableButton(ButtonActionType actionType, bool value);
    // Authored value, carried over to clones.
    bool autoFireEnabled = true;
    bool AutoFireEnabled() const { return autoFireEnabled; }

    // The controls' side: input on or off, a button pressed or released, the stick moved.
    void SetInputEnabled(bool value);
    bool InputEnabled() const { return inputEnabled_; }
    // Raises the press event only on the change from released to pressed, and only with input
    // enabled. Pressing twice without a release gives one event.
    void SetPressed(ButtonActionType actionType, bool value);
    // Stored even while input is disabled; LeftStick gives a default vector during that time and
    // the stored value afterwards.
    void SetLeftStick(Platform::Math::Vector2 value) { leftStick_ = value; }
    // For a combined mask, true only when all its buttons are held; None is never pressed.
    bool IsPressed(ButtonActionType actionType) const;
    Platform::Math::Vector2 LeftStick() const { return inputEnabled_ ? leftStick_ : Platform::Math::Vector2{}; }

// Makes one polling method per action, so Jump becomes JumpPressed, which asks IsPressed for
// ButtonActionType::Jump. The name given must therefore be an enumerator.
#define ORVIK_INPUT_VIEW_PRESSED(Name) \
    bool Name##Pressed() const { return IsPressed(ButtonActionType::Name); }
    ORVIK_INPUT_VIEW_PRESSED(Jump)
    ORVIK_INPUT_VIEW_PRESSED(Attack)
    ORVIK_INPUT_VIEW_PRESSED(Rise)
    ORVIK_INPUT_VIEW_PRESSED(Fall)
    ORVIK_INPUT_VIEW_PRESSED(Possess)
    ORVIK_INPUT_VIEW_PRESSED(Skill)
    ORVIK_INPUT_VIEW_PRESSED(Movement)
    ORVIK_INPUT_VIEW_PRESSED(Inventory)
    ORVIK_INPUT_VIEW_PRESSED(Contextual)
    ORVIK_INPUT_VIEW_PRESSED(Close)
    ORVIK_INPUT_VIEW_PRESSED(LeftCursorMove)
    ORVIK_INPUT_VIEW_PRESSED(UpCursorMove)
    ORVIK_INPUT_VIEW_PRESSED(DownCursorMove)
    ORVIK_INPUT_VIEW_PRESSED(RightCursorMove)
    ORVIK_INPUT_VIEW_PRESSED(Focus)
    ORVIK_INPUT_VIEW_PRESSED(DropItem)
    ORVIK_INPUT_VIEW_PRESSED(Sensing)
    ORVIK_INPUT_VIEW_PRESSED(Immortal)
    ORVIK_INPUT_VIEW_PRESSED(ReleaseImmortal)
    ORVIK_INPUT_VIEW_PRESSED(Mimic)
    ORVIK_INPUT_VIEW_PRESSED(ReleaseMimic)
    ORVIK_INPUT_VIEW_PRESSED(ReleasePossession)
    ORVIK_INPUT_VIEW_PRESSED(BehindLook)
    ORVIK_INPUT_VIEW_PRESSED(Call)
#undef ORVIK_INPUT_VIEW_PRESSED

    // Each fires when its button turns pressed while input is enabled.
    Observable<Unit> OnMovementPressed() const { return PressStream(ButtonActionType::Movement); }
    Observable<Unit> OnCallPressed() const { return PressStream(ButtonActionType::Call); }
    Observable<Unit> OnReleasePossessPressed() const { return PressStream(ButtonActionType::ReleasePossession); }
    Observable<Unit> OnImmortalPressed() const { return PressStream(ButtonActionType::Immortal); }
    Observable<Unit> OnReleaseImmortalPressed() const { return PressStream(ButtonActionType::ReleaseImmortal); }
    Observable<Unit> OnMimicPressed() const { return PressStream(ButtonActionType::Mimic); }
    Observable<Unit> OnReleaseMimicPressed() const { return PressStream(ButtonActionType::ReleaseMimic); }
    Observable<Unit> OnOffensivePressed() const { return PressStream(ButtonActionType::Offensive); }
    Observable<Unit> OnSensingPressed() const { return PressStream(ButtonActionType::Sensing); }
    Observable<Unit> OnInventoryPressed() const { return PressStream(ButtonActionType::Inventory); }
    Observable<Unit> OnDropItemPressed() const { return PressStream(ButtonActionType::DropItem); }

    // The same object serves all layouts, so the reference stays valid across SetLayout for as
    // long as the view lives.
    InGameInputButtonsView& CurrentInputButtons() { return buttons_; }
    const InGameInputButtonsView& CurrentInputButtons() const { return buttons_; }
    void SetImmortalPowerRate(float rate) { buttons_.SetImmortalPowerRate(rate); }

    // The sensing and mimic-copy charges, kept by the local character.
    std::shared_ptr<Battle::SensingTimer> SensingTimer;
    // From the member above on, the plain name SensingTimer means that member inside the class, so
    // the type has to be written with its namespace.
    std::shared_ptr<Battle::SensingTimer> CopyMimicTimer;
    // True only with a timer set and its progress at the maximum; a missing timer counts as not
    // ready.
    bool CanInvokeSensing() const;
    bool CanInvokeCopyMimic() const;

    Platform::Async::Task<> SetMimicTarget(const std::string& masterId);
    const std::string& MimicTargetMasterId() const { return mimicTargetMasterId_; }

    // Shows the target on the contextual button and enables it; Clear clears and disables it.
    void SetContextualActionTarget(IContextualActionTarget* target);
    void ClearContextualActionTarget();
    // Null when there is nothing to act on.
    IContextualActionTarget* ContextualActionTarget() const { return contextualActionTarget_; }
    const std::string& ContextualActionName() const { return contextualActionName_; }

    Platform::Core::Ref<AimingPad> aimingPad;

private:
    // Expects an action with a bit set, since the bit's position is used as the array index
    // without a check.
    Observable<Unit> PressStream(ButtonActionType actionType) const;

    std::map<std::string, Platform::Assets::AssetReference> layouts_;
    std::string currentLayoutId_;
    // Turned on by the first successful SetLayout and never reset, so from then on SetMovement
    // takes effect.
    bool buttonSetLoaded_ = false;
    // A behaviour subject repeats its last value to a new subscriber; starting with false is what
    // makes OnLayoutChangeFinished fire at once when idle.
    Platform::Reactive::BehaviorSubject<bool> layoutChanging_{false};
    Platform::Core::Ref<CharacterBehaviour> target_;
    Platform::Reactive::ReactiveProperty<CharacterMovement> movement_{CharacterMovement::Walk};
    bool visible_ = true;
    bool inputEnabled_ = true;
    // The raw state of the controls, kept regardless of inputEnabled_, which is applied on
    // reading.
    ButtonActionType pressed_ = ButtonActionType::None;
    Platform::Math::Vector2 leftStick_;
    // One stream for each bit of the 32-bit action mask, the lowest bit at index 0.
    std::array<Platform::Reactive::Subject<Unit>, 32> pressStreams_;
    InGameInputButtonsView buttons_;
    std::string mimicTargetMasterId_;
    // Not owned and not tracked, so it has to be cleared before the target is destroyed. The name
    // is kept apart as a copy.
    IContextualActionTarget* contextualActionTarget_ = nullptr;
    std::string contextualActionName_;
};

}  // namespace Orvik::Battle

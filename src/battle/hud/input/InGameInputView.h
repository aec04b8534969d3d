#pragma once
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/animation/AnimationCurve.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/character/CharacterMovement.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/ButtonActionType.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "src/utils/TaskQueue.h"

namespace Orvik {
class AssetLoader;
}

namespace Orvik::Battle {

class CharacterBehaviour;
class CharacterBehaviourSkill;
class IContextualActionTarget;
class IInGameItem;
class InGameInputButtonsView;
class SensingTimer;
class StickVisualizer;

// The battle's input view, one per battle scene: it shows one registered button layout at a time,
// copies the layout's per-action states into its pressed flags each frame, shapes the left stick
// and keeps the movement mode, the contextual target, the attached character and the cool-downs.
// Every pressed getter and the stick read nothing while the view is hidden or its input is off.
class InGameInputView : public UniqueBehaviour<InGameInputView> {
public:
    using Unit = Platform::Reactive::Unit;
    template <class T>
    using Observable = Platform::Reactive::Observable<T>;

    static constexpr CharacterMovement DefaultMovement = CharacterMovement::Run;
    // Jobs the registration queue holds, and how many it starts a frame.
    static constexpr int RegistrationQueueSize = 100;
    static constexpr int RegistrationThroughput = 1;

    // Authored.
    Platform::Animation::AnimationCurve leftStickResponseCurve;
    Platform::Core::Ref<AimingPad> aimingPad;
    float stickDeadRange = 0.05f;
    Platform::Core::Ref<StickVisualizer> stickVisualizer;

    InGameInputView();
    InGameInputView(const InGameInputView& other);
    ~InGameInputView() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // ---- layouts --------------------------------------------------------------------------------
    // Loads the template once per id, one registration after another; ends when no registration
    // waits or runs.
    Platform::Async::Task<> RegisterLayout(std::string layoutId, Platform::Assets::AssetReference assetReference);
    // Switches to a registered layout other than the last one asked for; returns at once.
    void SetLayout(const std::string& layoutId);
    const std::string& CurrentLayoutId() const { return currentLayoutId; }
    bool HasLayout(const std::string& layoutId) const { return layoutTemplates.contains(layoutId); }
    InGameInputButtonsView* CurrentInputButtons() const;
    bool LayoutChanging() const { return layoutChanging.Value(); }
    void SetLayoutChanging(bool value) { layoutChanging.SetValue(value); }
    // Fires after a new layout instance is in place.
    Observable<Unit> OnLayoutChanged() const { return onLayoutChanged; }
    // Fires at once when no switch runs, then each time a run of switches ends.
    Observable<Unit> OnLayoutChangingFinished() const;

    // ---- visibility and input -------------------------------------------------------------------
    void Show();
    void Hide();
    bool Visible() const { return visible.Value(); }
    void EnableInput(bool value);
    bool InputEnabled() const { return visible.Value() && inputEnabled; }

    // Presses scripted by code rather than by a control (tests and scripted play): each action
    // named counts as held, together with the layout's own state, until it is scripted released.
    void SetPressed(ButtonActionType actionType, bool value);
    bool IsPressed(ButtonActionType actionType) const;
    // What the next network tick carries: the actions that read pressed now, and those that read
    // pressed in earlier frames no tick took since. A client's runner takes no tick in some frames
    // to keep pace with the host; a press of one such frame must still reach the character. None
    // while input is off.
    ButtonActionType TakeTickButtons();

#define ORVIK_INPUT_VIEW_PRESSED(Name) \
    bool Name##Pressed() const { return IsPressed(ButtonActionType::Name); }
    ORVIK_INPUT_VIEW_PRESSED(Jump)
    ORVIK_INPUT_VIEW_PRESSED(Attack)
    ORVIK_INPUT_VIEW_PRESSED(Rise)
    ORVIK_INPUT_VIEW_PRESSED(Fall)
    ORVIK_INPUT_VIEW_PRESSED(Possess)
    ORVIK_INPUT_VIEW_PRESSED(ReleasePossession)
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
    ORVIK_INPUT_VIEW_PRESSED(Offensive)
    ORVIK_INPUT_VIEW_PRESSED(BehindLook)
    ORVIK_INPUT_VIEW_PRESSED(Call)
#undef ORVIK_INPUT_VIEW_PRESSED

    // Each fires when its flag turns true while input is enabled, and at subscription when the
    // flag is already true then.
#define ORVIK_INPUT_VIEW_STREAM(Name, Action) \
    Observable<Unit> On##Name##Pressed() const { return PressStream(ButtonActionType::Action); }
    ORVIK_INPUT_VIEW_STREAM(Jump, Jump)
    ORVIK_INPUT_VIEW_STREAM(Attack, Attack)
    ORVIK_INPUT_VIEW_STREAM(Rise, Rise)
    ORVIK_INPUT_VIEW_STREAM(Fall, Fall)
    ORVIK_INPUT_VIEW_STREAM(Possess, Possess)
    ORVIK_INPUT_VIEW_STREAM(ReleasePossess, ReleasePossession)
    ORVIK_INPUT_VIEW_STREAM(Skill, Skill)
    ORVIK_INPUT_VIEW_STREAM(Movement, Movement)
    ORVIK_INPUT_VIEW_STREAM(Inventory, Inventory)
    ORVIK_INPUT_VIEW_STREAM(Contextual, Contextual)
    ORVIK_INPUT_VIEW_STREAM(Close, Close)
    ORVIK_INPUT_VIEW_STREAM(LeftCursorMove, LeftCursorMove)
    ORVIK_INPUT_VIEW_STREAM(UpCursorMove, UpCursorMove)
    ORVIK_INPUT_VIEW_STREAM(DownCursorMove, DownCursorMove)
    ORVIK_INPUT_VIEW_STREAM(RightCursorMove, RightCursorMove)
    ORVIK_INPUT_VIEW_STREAM(Focus, Focus)
    ORVIK_INPUT_VIEW_STREAM(DropItem, DropItem)
    ORVIK_INPUT_VIEW_STREAM(Sensing, Sensing)
    ORVIK_INPUT_VIEW_STREAM(Immortal, Immortal)
    ORVIK_INPUT_VIEW_STREAM(ReleaseImmortal, ReleaseImmortal)
    ORVIK_INPUT_VIEW_STREAM(Mimic, Mimic)
    ORVIK_INPUT_VIEW_STREAM(ReleaseMimic, ReleaseMimic)
    ORVIK_INPUT_VIEW_STREAM(Offensive, Offensive)
    ORVIK_INPUT_VIEW_STREAM(BehindLook, BehindLook)
    ORVIK_INPUT_VIEW_STREAM(Call, Call)
#undef ORVIK_INPUT_VIEW_STREAM

    // The gamepad's left stick and W, A, S, D, shaped by the response curve; (0, 0) without input.
    Platform::Math::Vector2 LeftStick() const;

    // ---- movement -------------------------------------------------------------------------------
    // Only while a layout is shown: the mode and the layout's movement icon.
    void SetMovement(CharacterMovement value);
    // Walk and Run go to Sneak, Sneak to Run; Dying stays.
    void ToggleMovement();
    CharacterMovement Movement() const { return movement.Value(); }
    Observable<CharacterMovement> OnMovementChange() const { return movement; }

    // ---- the character and the layout's widgets --------------------------------------------------
    void AttachTargetCharacter(CharacterBehaviour* target);
    CharacterBehaviour* AttachedCharacter() const;

    void SetContextualActionTarget(IContextualActionTarget* value);
    void ClearContextualActionTarget();
    IContextualActionTarget* ContextualActionTarget() const { return contextualActionTarget.Value(); }

    void SetCurrentItem(const std::shared_ptr<IInGameItem>& currentItem);
    void SetImmortalPowerRate(float rate);
    Platform::Async::Task<> SetMimicTarget(std::string masterId);
    void SetIsToggleBehindLook(bool isToggle);
    void SetCharacterSkill(const CharacterBehaviourSkill* skill);
    void SetButtonActionMask(ButtonActionType mask);
    void ClearButtonActionMask();
    ButtonActionType ButtonActionMask() const { return buttonActionTypeMask; }
    void EnableButton(ButtonActionType buttonActionType, bool value);
    void Override(InGameInputButtonsView* buttonsView);
    void ClearOverride();
    bool CheckCurrentViewIsActive(const InGameInputButtonsView* buttonsView) const;

    AimingPad* GetAimingPad() const { return aimingPad.get(); }
    StickVisualizer* GetStickVisualizer() const;

    // The sensing and copy-mimic cool-downs, ready (1) until first started.
    std::shared_ptr<Battle::SensingTimer> SensingTimer;
    std::shared_ptr<Battle::SensingTimer> CopyMimicTimer;
    bool CanInvokeSensing() const;
    bool CanInvokeCopyMimic() const;

    // The stored option, copied in at battle start; read by the default state to fire by itself.
    bool AutoFireEnabled() const { return autoFireEnabled; }
    void SetAutoFireEnabled(bool value) { autoFireEnabled = value; }

    // After the layouts computed their states.
    int ExecutionOrder() const override { return 20; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Step = std::function<Platform::Async::Task<>()>;

    Observable<Unit> PressStream(ButtonActionType actionType) const;
    ButtonActionType PressedButtons() const;
    Platform::Reactive::ReactiveProperty<bool>& Flag(ButtonActionType actionType);
    const Platform::Reactive::ReactiveProperty<bool>& Flag(ButtonActionType actionType) const;

    static Platform::Async::Task<> LoadLayoutTemplate(Platform::Core::Ref<InGameInputView> self, std::shared_ptr<AssetLoader> loader,
                                                      std::string layoutId, Platform::Assets::AssetReference assetReference);
    void StartLayoutChange(std::shared_ptr<Platform::Core::GameObject> layoutTemplate);
    Platform::Async::Task<> RunLayoutChanges();
    Platform::Async::Task<> LoadLayout(std::shared_ptr<Platform::Core::GameObject> layoutTemplate);
    void FadeCurrentLayout();
    void FollowAttachedCharacter();
    void Deliver(CharacterBehaviour* character);

    std::map<std::string, std::shared_ptr<Platform::Core::GameObject>> layoutTemplates;
    Platform::Reactive::ReactiveProperty<bool> visible{false};
    Platform::Reactive::Subject<Unit> onLayoutChanged;
    std::deque<Step> layoutChangeTaskQueue;
    Platform::Reactive::ReactiveProperty<IContextualActionTarget*> contextualActionTarget{nullptr};
    Platform::Reactive::CompositeDisposable interactiveObjectDisposable;
    Platform::Core::Ref<InGameInputButtonsView> currentInputButtons;
    std::string currentLayoutId;
    ButtonActionType buttonActionTypeMask = ButtonActionType::All;
    Platform::Reactive::ReactiveProperty<bool> layoutChanging{false};
    std::unique_ptr<TaskQueue> registrationTaskQueue;
    std::shared_ptr<AssetLoader> assetLoader;
    bool inputEnabled = true;
    // One flag per action bit; the actions without a flag (None, All) have none.
    std::array<Platform::Reactive::ReactiveProperty<bool>, 32> pressedFlags;
    ButtonActionType scriptedPresses = ButtonActionType::None;
    ButtonActionType frameButtons = ButtonActionType::None;    // read pressed at the last update
    ButtonActionType untakenButtons = ButtonActionType::None;  // of frames no tick took
    bool frameTaken = false;
    Platform::Reactive::ReactiveProperty<CharacterMovement> movement{DefaultMovement};
    Platform::Reactive::ReactiveProperty<Platform::Core::Ref<CharacterBehaviour>> attachedCharacter{Platform::Core::Ref<CharacterBehaviour>()};
    bool autoFireEnabled = true;

    bool aimTakenFromCharacter = false;
    Platform::Reactive::CompositeDisposable lifetimeSubscriptions;
    Platform::Reactive::DisposablePtr characterFollowing;
    Platform::Reactive::CompositeDisposable characterSubscriptions;
};

}  // namespace Orvik::Battle

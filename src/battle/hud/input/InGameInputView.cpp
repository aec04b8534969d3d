/*
 * Turns the controls of the shown button layout, the gamepad and the keyboard into the pressed
 * states, press events and stick vector that the battle reads. Update copies the layout's states
 * and the scripted presses into flags. The getters, the press streams and TakeTickButtons read
 * those flags and are gated by visibility and the input switch. Layout switches run one after
 * another through a queue of steps. Each new layout raises onLayoutChanged, which fades it in or
 * out and delivers the attached character's state to it again. Setup in Awake is skipped for a
 * duplicated instance, and OnDestroy undoes that setup accordingly.
 */
#include "src/battle/hud/input/InGameInputView.h"

#include <bit>
#include <cmath>
#include <exception>
#include <span>
#include <stdexcept>

#include "platform/async/CancellationToken.h"
#include "platform/async/ComponentCancellation.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Keyboard.h"
#include "platform/reactive/FrameObservables.h"
#include "src/addressable/AssetLoader.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/CharacterBehaviourSensor.h"
#include "src/battle/character/InGameCharacterInput.h"
#include "src/battle/character/SensingTimer.h"
#include "src/battle/hud/input/AimingPad.h"
#include "src/battle/hud/input/InGameInputButtonsView.h"
#include "src/battle/hud/input/InGameInputSystem.h"
#include "src/battle/hud/input/StickVisualizer.h"
#include "src/battle/skill/CharacterBehaviourSkill.h"
#include "src/battle/skill/IInGameItem.h"
#include "src/battle/skill/InGameInventory.h"
#include "src/battle/world/AbstractInteractiveBehaviour.h"
#include "src/battle/world/IContextualActionTarget.h"

namespace Orvik::Battle {

namespace {

using Platform::Math::Vector2;

// The order in which the layout's states are copied into the flags each frame: the actions'
// ascending order, without None and All.
constexpr std::span<const ButtonActionType> InputViewCopyOrder(ButtonActionTypeValues.data() + 1,
                                                               ButtonActionTypeValues.size() - 2);

// The flag slot of a single action; -1 for none or several.
int InputViewSlot(ButtonActionType actionType) {
    // The bit position is the slot: a value of 8 gives 3, while 0 or a combination such as 9 gives
    // -1.
    const auto bits = static_cast<std::uint32_t>(actionType);
    return std::has_single_bit(bits) ? std::countr_zero(bits) : -1;
}

// The system is looked up at each call, so a request made while there is none is dropped.
void InputViewSetInteractive(ButtonActionType actionType, bool interactive) {
    if (auto* system = InGameInputSystem::Instance()) system->SetInteractive(actionType, interactive);
}

// A missing timer counts as not ready. Progress equal to the maximum is already enough.
bool InputViewTimerReady(const std::shared_ptr<SensingTimer>& timer) {
    return timer && timer->Progress() >= timer->MaxProgress();
}

}  // namespace

// The timers are made here and belong to the view rather than to a layout, so that LoadLayout can
// hand the same two to one layout after another.
InGameInputView::InGameInputView()
    : leftStickResponseCurve(Platform::Animation::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)),
      SensingTimer(std::make_shared<Battle::SensingTimer>()),
      CopyMimicTimer(std::make_shared<Battle::SensingTimer>()),
      registrationTaskQueue(std::make_unique<TaskQueue>(RegistrationQueueSize, RegistrationThroughput)),
      assetLoader(std::make_shared<AssetLoader>()) {}

// A clone takes over the authored settings and the auto-fire option only. Timers, queue and loader
// are made new so that it shares no running work with its source, and the remaining members start
// from their defaults: no templates, no layout, nothing pressed.
InGameInputView::InGameInputView(const InGameInputView& other)
    : UniqueBehaviour(other),
      leftStickResponseCurve(other.leftStickResponseCurve),
      aimingPad(other.aimingPad),
      stickDeadRange(other.stickDeadRange),
      stickVisualizer(other.stickVisualizer),
      SensingTimer(std::make_shared<Battle::SensingTimer>()),
      CopyMimicTimer(std::make_shared<Battle::SensingTimer>()),
      registrationTaskQueue(std::make_unique<TaskQueue>(RegistrationQueueSize, RegistrationThroughput)),
      assetLoader(std::make_shared<AssetLoader>()),
      autoFireEnabled(other.autoFireEnabled) {}

InGameInputView::~InGameInputView() = default;

// The copy constructor took these two references over unchanged, so they still name the source's
// objects until they are passed through the clone map.
void InGameInputView::RemapReferences(const Platform::Core::CloneMap& map) {
    aimingPad = map.Map(aimingPad.get());
    stickVisualizer = map.Map(stickVisualizer.get());
}

StickVisualizer* InGameInputView::GetStickVisualizer() const { return stickVisualizer.get(); }

void InGameInputView::Awake() {
    UniqueBehaviour::Awake();
    // A duplicate stops before it installs the process-wide hooks or subscribes to anything.
    if (duplicatedInstance) return;
    // Read through the live view each time, so one setting serves every engine of the process.
    InGameCharacterInput::AimingPadSource = []() -> IAimingPad* {
        auto* view = Instance();
        return view ? view->aimingPad.get() : nullptr;
    };
    // The view and its layout are looked up when the hook runs, so a rebind request does nothing
    // while either is missing.
    InGameInputSystem::SetRebindCurrentLayout([] {
        if (auto* view = Instance())
            if (auto* layout = view->CurrentInputButtons()) layout->ReBind();
    });
    // At subscription no layout is in place yet, and FadeCurrentLayout then returns at once.
    lifetimeSubscriptions.Add(visible.Subscribe([this](bool) { FadeCurrentLayout(); }));
    // LoadLayout sets currentInputButtons before it raises this event, so both calls already work
    // on the new layout.
    lifetimeSubscriptions.Add(onLayoutChanged.Subscribe([this](Unit) {
        FadeCurrentLayout();
        FollowAttachedCharacter();
    }));
}

void InGameInputView::OnDestroy() {
    // Only the view that installed the hook removes it; a duplicate being destroyed must not take
    // it away from the live view.
    if (!duplicatedInstance) InGameInputSystem::SetRebindCurrentLayout(nullptr);
    lifetimeSubscriptions.Dispose();
    // Stays null until the first layout has been shown.
    if (characterFollowing) characterFollowing->Dispose();
    characterSubscriptions.Dispose();
    interactiveObjectDisposable.Dispose();
    if (SensingTimer) SensingTimer->Dispose();
    if (CopyMimicTimer) CopyMimicTimer->Dispose();
    registrationTaskQueue->Dispose();
    // Switches still waiting are dropped, as their steps hold a plain pointer to this view.
    layoutChangeTaskQueue.clear();
    assetLoader->Dispose();
    UniqueBehaviour::OnDestroy();
}

void InGameInputView::Update() {
    // Registrations advance only here, so RegisterLayout cannot finish while the view is not being
    // updated.
    registrationTaskQueue->Update();
    // frameButtons still holds the previous update's presses here. If no tick took them, they are
    // added to the untaken ones, so this must come before the flags and frameButtons are
    // overwritten below.
    if (!frameTaken) untakenButtons = untakenButtons | frameButtons;
    frameTaken = false;
    // Without a layout the copy is skipped and the flags keep their last values. A scripted press
    // holds a flag true even when the layout reports the action released.
    if (auto* layout = currentInputButtons.get())
        for (auto action : InputViewCopyOrder)
            Flag(action).SetValue(layout->IsPressed(action) || (scriptedPresses & action) == action);
    // Goes through IsPressed, so a frame with the input off records nothing to carry over to a
    // later tick.
    frameButtons = PressedButtons();
}

// ---- layouts ------------------------------------------------------------------------------------

Platform::Async::Task<> InGameInputView::RegisterLayout(std::string layoutId, Platform::Assets::AssetReference assetReference) {
    Platform::Core::Ref<InGameInputView> self(this);
    auto loader = assetLoader;
    // The job holds its own reference to the view and shares ownership of the loader, so it can
    // still run and notice that the view is gone.
    registrationTaskQueue->Enqueue([self, loader, layoutId, assetReference](Platform::Async::CancellationToken) {
        return LoadLayoutTemplate(self, loader, layoutId, assetReference);
    });
    auto wait = registrationTaskQueue->Wait();
    co_await wait;
}

// A plain function rather than a coroutine lambda: the job's state lives in its own frame.
Platform::Async::Task<> InGameInputView::LoadLayoutTemplate(Platform::Core::Ref<InGameInputView> self,
                                                            std::shared_ptr<AssetLoader> loader, std::string layoutId,
                                                            Platform::Assets::AssetReference assetReference) {
    // Tested when the job runs, not when it is queued, so a second registration of an id whose
    // template has arrived by then ends without loading.
    if (!self || self->layoutTemplates.contains(layoutId)) co_return;
    auto load = loader->LoadAsync<Platform::Core::GameObject>(assetReference.GetRuntimeKey());
    auto layoutTemplate = co_await load;
    // A template that does not load is not registered: asking for its id does nothing.
    if (!self || !layoutTemplate) co_return;
    self->layoutTemplates.emplace(std::move(layoutId), std::move(layoutTemplate));
}

void InGameInputView::SetLayout(const std::string& layoutId) {
    auto found = layoutTemplates.find(layoutId);
    if (found == layoutTemplates.end() || layoutId == currentLayoutId) return;
    // Records the request, not what is on screen. With A shown, asking for B and then at once for
    // A queues both switches, because each id differs from the last one asked for.
    currentLayoutId = layoutId;
    StartLayoutChange(found->second);
}

InGameInputButtonsView* InGameInputView::CurrentInputButtons() const { return currentInputButtons.get(); }

InGameInputView::Observable<InGameInputView::Unit> InGameInputView::OnLayoutChangingFinished() const {
    return layoutChanging.Where([](bool changing) { return !changing; }).AsUnitObservable();
}

void InGameInputView::StartLayoutChange(std::shared_ptr<Platform::Core::GameObject> layoutTemplate) {
    // Queued before the test below: a run in progress finds the step in its loop, so there is a
    // single run at a time and switches are applied in the order asked.
    layoutChangeTaskQueue.push_back([this, layoutTemplate] { return LoadLayout(layoutTemplate); });
    if (LayoutChanging()) return;
    RunLayoutChanges().Forget();
}

// Every step is taken whatever the one before it did, so one failed load never leaves the view
// changing for good with later switches only queued behind it.
Platform::Async::Task<> InGameInputView::RunLayoutChanges() {
    Platform::Core::Ref<InGameInputView> self(this);
    SetLayoutChanging(true);
    // The view may be destroyed during the await in the loop, so the reference is tested before
    // the queue is touched again.
    while (self && !layoutChangeTaskQueue.empty()) {
        // Moved out and removed first, so the step stays alive in this frame while it runs, even
        // if OnDestroy clears the queue meanwhile.
        auto step = std::move(layoutChangeTaskQueue.front());
        layoutChangeTaskQueue.pop_front();
        try {
            auto load = step();
            co_await load;
        } catch (const Platform::Async::OperationCanceledException&) {
            // LoadLayout throws this once the view's destroy token is cancelled. The run ends
            // without touching the view again.
            co_return;
        } catch (const std::exception& error) {
            if (self) Platform::Core::Debug::LogError(std::string("The input layout could not be shown: ") + error.what(), self.get());
        }
    }
    if (self) SetLayoutChanging(false);
}

Platform::Async::Task<> InGameInputView::LoadLayout(std::shared_ptr<Platform::Core::GameObject> layoutTemplate) {
    Platform::Core::Ref<InGameInputView> self(this);
    // Fetched before the first await, while the view is certain to exist.
    auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    // The old layout fades out completely before it is destroyed and the new one is created, so
    // the two are not shown together.
    if (auto current = currentInputButtons) {
        auto fade = current->FadeOut();
        co_await fade;
        // Nothing of the view may be used after the fade until this has passed, since the view can
        // be destroyed during the wait.
        token.ThrowIfCancellationRequested();
        // The layout itself may also have gone during the fade, hence the second look through the
        // reference.
        if (auto* shown = current.get()) Platform::Core::Object::Destroy(shown->gameObject());
        currentInputButtons = nullptr;
    }
    auto* instance = Platform::Core::Instantiate(layoutTemplate.get(), transform());
    auto* buttons = instance ? instance->GetComponent<InGameInputButtonsView>() : nullptr;
    // A template without a buttons view is useless as a layout. Its instance is destroyed so that
    // it does not linger under the view, and the exception reaches RunLayoutChanges, which logs it
    // and goes on with the next step.
    if (!buttons) {
        if (instance) Platform::Core::Object::Destroy(instance);
        throw std::runtime_error("the layout \"" + layoutTemplate->name() + "\" has no buttons view");
    }
    // Must be set before the calls below: SetImmortalPowerRate and the onLayoutChanged handlers
    // find the layout through this member.
    currentInputButtons = buttons;
    // The timers outlive the layouts, so a cool-down under way continues across a switch.
    buttons->SetSensingCoolDownProgression(SensingTimer);
    buttons->SetCopyMimicCoolDownProgression(CopyMimicTimer);
    // The mask is kept by the view, so one set earlier, even with no layout shown, applies to the
    // new layout too.
    buttons->SetMask(buttonActionTypeMask);
    // A starting value for when no character is attached. It comes before the event because
    // Deliver, run from there, sets the attached character's real rate, which a later reset would
    // wipe out.
    SetImmortalPowerRate(0.0f);
    onLayoutChanged.OnNext(Unit{});
}

// Takes its direction from the current visibility, so a layout that arrives while the view is
// hidden is faded out rather than shown.
void InGameInputView::FadeCurrentLayout() {
    auto* layout = currentInputButtons.get();
    if (!layout) return;
    if (visible.Value())
        layout->FadeIn().Forget();
    else
        layout->FadeOut().Forget();
}

// ---- visibility and input -----------------------------------------------------------------------

void InGameInputView::Show() {
    if (auto* pad = aimingPad.get()) pad->Show();
    // Setting the property is what fades the layout in, through the subscription made in Awake.
    // The input switch is left alone, so input turned off earlier stays off after hiding and
    // showing.
    visible.SetValue(true);
}

void InGameInputView::Hide() {
    if (auto* pad = aimingPad.get()) pad->Hide();
    visible.SetValue(false);
}

// Only the readers are gated; the flags keep following the layout. A button held while input comes
// back on reads as pressed at once, but its press stream stays silent until the flag turns false
// and then true again.
void InGameInputView::EnableInput(bool value) {
    inputEnabled = value;
    if (auto* pad = aimingPad.get()) pad->EnableInput(value);
}

void InGameInputView::SetPressed(ButtonActionType actionType, bool value) {
    auto* layout = currentInputButtons.get();
    for (auto action : InputViewCopyOrder) {
        // The argument may combine several actions; those it does not fully contain are skipped.
        if ((actionType & action) != action) continue;
        scriptedPresses = value ? scriptedPresses | action : scriptedPresses & ~action;
        // The flag changes at once instead of at the next Update, so streams fire within this
        // call. On release it falls back to the layout's own state, and stays true if the control
        // is held.
        Flag(action).SetValue(value || (layout && layout->IsPressed(action)));
    }
}

bool InGameInputView::IsPressed(ButtonActionType actionType) const {
    // The slot test comes first because Flag needs a single action. None and combined values read
    // as not pressed.
    return InputViewSlot(actionType) >= 0 && InputEnabled() && Flag(actionType).Value();
}

ButtonActionType InGameInputView::PressedButtons() const {
    auto pressed = ButtonActionType::None;
    for (auto action : InputViewCopyOrder)
        if (IsPressed(action)) pressed = pressed | action;
    return pressed;
}

// Example: a button is pressed in frame 1 and no tick runs; the Update of frame 2 moves it to
// untakenButtons, and a tick in frame 2 returns it even if the button is already up. A second call
// in the same frame returns only what is pressed now.
ButtonActionType InGameInputView::TakeTickButtons() {
    frameTaken = true;
    const auto untaken = untakenButtons;
    untakenButtons = ButtonActionType::None;
    // Presses of frames before the input went off stay behind with it.
    return InputEnabled() ? PressedButtons() | untaken : ButtonActionType::None;
}

// The action must be a single bit: the slot -1 of any other value would become a huge index, and
// no range check is made here.
Platform::Reactive::ReactiveProperty<bool>& InGameInputView::Flag(ButtonActionType actionType) {
    return pressedFlags[static_cast<std::size_t>(InputViewSlot(actionType))];
}

const Platform::Reactive::ReactiveProperty<bool>& InGameInputView::Flag(ButtonActionType actionType) const {
    return pressedFlags[static_cast<std::size_t>(InputViewSlot(actionType))];
}

InGameInputView::Observable<InGameInputView::Unit> InGameInputView::PressStream(ButtonActionType actionType) const {
    // None and combined actions have no flag, so their stream neither fires nor completes.
    if (InputViewSlot(actionType) < 0) return Observable<Unit>::Never();
    Platform::Core::Ref<const InGameInputView> self(this);
    // The input switch is tested when the flag changes, not at subscription, so one subscription
    // serves through hiding, showing and disabling.
    return Flag(actionType).Where([self](bool pressed) { return pressed && self && self->InputEnabled(); }).AsUnitObservable();
}

Vector2 InGameInputView::LeftStick() const {
    if (!InputEnabled()) return {};
    auto* gamepad = Platform::Input::Gamepad::current();
    Vector2 v = gamepad ? gamepad->leftStick().ReadValue() : Vector2{};
    if (auto* keyboard = Platform::Input::Keyboard::current()) {
        // With both keys of an axis held, D wins over A, and below W wins over S; they do not
        // cancel out.
        const float kx = keyboard->dKey().isPressed() ? 1.0f : keyboard->aKey().isPressed() ? -1.0f : 0.0f;
        const float ky = keyboard->wKey().isPressed() ? 1.0f : keyboard->sKey().isPressed() ? -1.0f : 0.0f;
        if (std::abs(kx) > stickDeadRange) v.x += kx;
        if (std::abs(ky) > stickDeadRange) v.y += ky;
    }
    // The curve reshapes the length and leaves the direction as it is. For v = (0.3, 0.4) the
    // length is 0.5; if the curve gives 0.25 there, the result is (0.15, 0.2).
    const float m = v.magnitude();
    const float c = leftStickResponseCurve.Evaluate(m);
    // A stick at rest has no direction, and dividing by its length would divide by zero.
    if (m > 0.00001f) return v / m * c;
    return {};
}

// ---- movement -----------------------------------------------------------------------------------

void InGameInputView::SetMovement(CharacterMovement value) {
    auto* layout = currentInputButtons.get();
    // Without a layout the mode itself stays unchanged too, so mode and label are set together or
    // not at all.
    if (!layout) return;
    movement.SetValue(value);
    layout->SetMovementButtonLabel(value);
}

// Changes the property only and, unlike SetMovement, needs no layout and leaves the button label
// alone.
void InGameInputView::ToggleMovement() {
    switch (movement.Value()) {
        case CharacterMovement::Walk:
        case CharacterMovement::Run: movement.SetValue(CharacterMovement::Sneak); return;
        case CharacterMovement::Sneak: movement.SetValue(CharacterMovement::Run); return;
        case CharacterMovement::Dying: return;
    }
    // Reached only by a value outside the four modes.
    throw std::out_of_range("movement");
}

// ---- the character and the layout's widgets -----------------------------------------------------

void InGameInputView::AttachTargetCharacter(CharacterBehaviour* target) { attachedCharacter.SetValue(target); }

CharacterBehaviour* InGameInputView::AttachedCharacter() const { return attachedCharacter.Value().get(); }

// At each layout change the attached character (and every later one) is delivered again, so the new
// layout and its freshly made controls take the character's state.
void InGameInputView::FollowAttachedCharacter() {
    // The old subscription ends first; otherwise a later character would be delivered once for
    // each layout shown so far.
    if (characterFollowing) characterFollowing->Dispose();
    characterFollowing = attachedCharacter.Subscribe([this](const Platform::Core::Ref<CharacterBehaviour>& character) {
        if (auto* c = character.get()) Deliver(c);
    });
}

void InGameInputView::Deliver(CharacterBehaviour* character) {
    // The pad takes its aim from the first delivered character only. Later deliveries, including
    // those caused by layout changes, leave the player's aim where it is.
    if (!aimTakenFromCharacter) {
        aimTakenFromCharacter = true;
        if (auto* pad = aimingPad.get()) {
            const auto euler = character->transform()->rotation().eulerAngles();
            pad->SetPitch(euler.x);
            pad->SetYaw(euler.y);
        }
    }
    // The previous delivery's watchers end here, so watchers never pile up across layout changes.
    characterSubscriptions.Clear();
    // The watchers below hold this reference rather than the plain pointer, because the character
    // may be destroyed while they are still subscribed.
    Platform::Core::Ref<CharacterBehaviour> followed(character);
    characterSubscriptions.Add(character->OnItemChanged().Subscribe([this, followed](const std::string& itemId) {
        auto* c = followed.get();
        if (!c) return;
        // An empty id means no picked item, and the default weapon is shown. An id is looked up in
        // the inventory, and without an inventory the layout is given a null item.
        if (itemId.empty()) {
            SetCurrentItem(c->DefaultWeapon);
            return;
        }
        SetCurrentItem(c->Inventory ? c->Inventory->Find(itemId) : nullptr);
    }));
    SetCharacterSkill(character->Skill());
    if (auto* layout = currentInputButtons.get()) layout->SetImmortalPower(character->ImmortalPowerRate());
    // A character without a sensor gets no watcher, and Possess keeps the state it had.
    if (auto* sensor = character->Sensor())
        characterSubscriptions.Add(sensor->OnChangePossessionTarget().Subscribe([](CharacterBehaviour* target) {
            InputViewSetInteractive(ButtonActionType::Possess, target != nullptr);
        }));
    // StartWith passes on the present state at subscription, so fresh controls need not wait for a
    // change. After that the system is called only when the answer flips. A destroyed character
    // reads as not ready, which turns Attack off.
    characterSubscriptions.Add(Platform::Reactive::EveryUpdate()
                                   .Select([followed](long) { return followed && followed->ReadyToTriggerWeapon(); })
                                   .StartWith(character->ReadyToTriggerWeapon())
                                   .DistinctUntilChanged()
                                   .Subscribe([](bool ready) { InputViewSetInteractive(ButtonActionType::Attack, ready); }));
    // Same pattern, with the answer inverted: the movement button is off during a jump, and a
    // destroyed character counts as not jumping.
    characterSubscriptions.Add(Platform::Reactive::EveryUpdate()
                                   .Select([followed](long) { return followed && followed->IsJumping(); })
                                   .StartWith(character->IsJumping())
                                   .DistinctUntilChanged()
                                   .Subscribe([](bool jumping) { InputViewSetInteractive(ButtonActionType::Movement, !jumping); }));
}

// The target is kept as a plain pointer here and in the watcher, so it must stay alive until it is
// replaced or cleared.
void InGameInputView::SetContextualActionTarget(IContextualActionTarget* value) {
    // Ends the previous target's watcher first, or its state changes would put the old target back
    // on the button.
    interactiveObjectDisposable.Clear();
    contextualActionTarget.SetValue(value);
    // The cast gives null for a null target and for one that does not report state changes; such a
    // target is shown once and not refreshed.
    if (auto* interactive = dynamic_cast<IInteractiveObject*>(value)) {
        interactiveObjectDisposable.Add(interactive->OnStateChanged().Subscribe([this, value](bool) {
            if (auto* layout = currentInputButtons.get()) layout->EnableContextualButton(value, value->ActionName());
        }));
    }
    if (auto* layout = currentInputButtons.get()) {
        if (value)
            layout->EnableContextualButton(value, value->ActionName());
        else
            layout->DisableContextualButton();
    }
}

void InGameInputView::ClearContextualActionTarget() {
    interactiveObjectDisposable.Clear();
    contextualActionTarget.SetValue(nullptr);
    if (auto* layout = currentInputButtons.get()) layout->DisableContextualButton();
}

// Only passed on and not remembered by the view, so a call without a layout is lost. The same
// holds for the immortal power rate, the behind-look toggle, EnableButton and the override calls.
void InGameInputView::SetCurrentItem(const std::shared_ptr<IInGameItem>& currentItem) {
    if (auto* layout = currentInputButtons.get()) layout->SetCurrentItem(currentItem);
}

void InGameInputView::SetImmortalPowerRate(float rate) {
    if (auto* layout = currentInputButtons.get()) layout->SetImmortalPower(rate);
}

// The id is taken by value because the coroutine may outlive the caller's string. Without a layout
// the task ends at once.
Platform::Async::Task<> InGameInputView::SetMimicTarget(std::string masterId) {
    auto layout = currentInputButtons;
    if (!layout) co_return;
    auto set = layout->SetMimicTarget(std::move(masterId));
    co_await set;
}

void InGameInputView::SetIsToggleBehindLook(bool isToggle) {
    if (auto* layout = currentInputButtons.get()) layout->SetIsToggle(ButtonActionType::BehindLook, isToggle);
}

void InGameInputView::SetCharacterSkill(const CharacterBehaviourSkill* skill) {
    auto* layout = currentInputButtons.get();
    // A null skill leaves the layout's skill buttons as they are, and so does a skill kind the
    // character lacks.
    if (!layout || !skill) return;
    if (skill->HasActiveSkill()) layout->SetActiveSkill(skill->ActiveSkill());
    if (skill->HasDyingSkill()) layout->SetDyingSkill(skill->DyingSkill());
}

void InGameInputView::SetButtonActionMask(ButtonActionType mask) {
    // Stored even when no layout is shown; LoadLayout applies it to the next one.
    buttonActionTypeMask = mask;
    if (auto* layout = currentInputButtons.get()) layout->SetMask(mask);
}

// Sets all 32 bits, so no action is masked out.
void InGameInputView::ClearButtonActionMask() { SetButtonActionMask(static_cast<ButtonActionType>(0xFFFFFFFFu)); }

void InGameInputView::EnableButton(ButtonActionType buttonActionType, bool value) {
    if (auto* layout = currentInputButtons.get()) layout->EnableButton(buttonActionType, value);
}

void InGameInputView::Override(InGameInputButtonsView* buttonsView) {
    if (auto* layout = currentInputButtons.get()) layout->Override(buttonsView);
}

void InGameInputView::ClearOverride() {
    if (auto* layout = currentInputButtons.get()) layout->ClearOverride();
}

bool InGameInputView::CheckCurrentViewIsActive(const InGameInputButtonsView* buttonsView) const {
    auto* layout = currentInputButtons.get();
    return layout && layout->CheckCurrentViewIsActive(buttonsView);
}

// Reads the same timer object that LoadLayout hands to the layout, so this answer and the
// cool-down given to the button share one source.
bool InGameInputView::CanInvokeSensing() const { return InputViewTimerReady(SensingTimer); }

bool InGameInputView::CanInvokeCopyMimic() const { return InputViewTimerReady(CopyMimicTimer); }

}  // namespace Orvik::Battle

/*
 * Turns pointer events and selection changes into looks, sounds, clicks and long presses, with
 * Update as the clock. DoStateTransition sets the targets of a blend; Update advances the state
 * weight and the pressed weight and has ApplyLook write the result to the graphics. A pointer-down
 * starts the long-press watch, Update turns the held time into a rate, and the subscriptions made
 * in Start turn changes of that rate into show and hide jobs on the task queue. The jobs hold the
 * button through a Ref and look it up again after a wait, since it can be destroyed meanwhile.
 */
#include "src/ui/OrvikButton.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/reactive/Disposables.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "src/sound/UISoundPlayer.h"
#include "src/ui/LongPressedGauge.h"
#include "src/ui/OrvikButtonSetting.h"

namespace Orvik::UI {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Math::Color;
using Platform::Math::Vector2;
using Platform::Math::Vector3;
using Platform::Reactive::AddTo;
using Platform::Reactive::Pair;
using Platform::Reactive::Unit;
using Platform::UI::PointerEventData;

namespace {

float UnscaledNow() { return Platform::Core::Time::unscaledTime(); }

// The share of a blend that `dt` covers, at least a hundredth a frame so every blend ends; a
// blend of no length ends at once.
float Step(float dt, float duration) { return duration > 0.0f ? std::max(dt / duration, 0.01f) : 1.0f; }

Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// Lets the loader go only once a gauge that outlives its button has faded away.
Task<> HideOrphanGauge(Ref<LongPressedGauge> gauge, std::shared_ptr<AssetLoader> loader) {
    if (auto* g = gauge.get()) {
        auto hide = g->HideAndDestroy();
        co_await hide;
    }
    loader.reset();
}

}  // namespace

void OrvikButton::TintColor::Tween(const Color& to, float seconds, float now) {
    // Starts from the colour reached so far, so a tween that interrupts another does not jump.
    colorFrom = color;
    colorTo = to;
    duration = seconds;
    start = now;
}

void OrvikButton::TintColor::Update(float now) {
    // Also keeps the division below from dividing by zero.
    if (duration == 0.0f) {
        color = colorTo;
        return;
    }
    float t = std::clamp((now - start) / duration, 0.0f, 1.0f);
    color = colorFrom + (colorTo - colorFrom) * t;
}

OrvikButton::OrvikButton() : assetLoader(std::make_shared<AssetLoader>()) {}

OrvikButton::OrvikButton(const OrvikButton& other)
    : Button(other),
      transitionAsset(other.transitionAsset),
      colorAffectsChildren(other.colorAffectsChildren),
      clickSoundOverride(other.clickSoundOverride),
      inactiveClickSoundOverride(other.inactiveClickSoundOverride),
      enableLongPress(other.enableLongPress),
      assetLoader(std::make_shared<AssetLoader>()) {}

OrvikButton::~OrvikButton() = default;

void OrvikButton::RemapReferences(const Platform::Core::CloneMap& map) {
    Button::RemapReferences(map);
    for (auto& graphic : colorAffectsChildren) graphic = map.Map(graphic.get());
}

LongPressedGauge* OrvikButton::CurrentGauge() const { return currentGauge.get(); }

// Pressed gives the normal look, so going from Highlighted to Pressed also blends the underlying
// look back to normal.
std::optional<OrvikButtonTransitionState> OrvikButton::GetState(int selectionState) const {
    if (selectionState < 0 || selectionState > 4) throw std::out_of_range("selectionState");
    if (!transitionAsset) return std::nullopt;
    switch (static_cast<SelectionState>(selectionState)) {
        case SelectionState::Highlighted: return transitionAsset->highlightTransitionState;
        case SelectionState::Selected: return transitionAsset->selectedTransitionState;
        case SelectionState::Disabled: return transitionAsset->disableTransitionState;
        // The pressed look is laid over the state look by its weight.
        default: return transitionAsset->normalTransitionState;
    }
}

void OrvikButton::Awake() {
    // A full weight with equal target and current looks means that no blend is pending until the
    // first Transit.
    currentStateWeight = 1.0f;
    auto normal = GetState(static_cast<int>(SelectionState::Normal));
    targetTransitionState = currentTransitionState = normal.value_or(OrvikButtonTransitionState::Default());
    selectableColor.SetColor(colors.normalColor * colors.colorMultiplier);
    selectableSprite.clear();
    Button::Awake();
}

void OrvikButton::Start() {
    Button::Start();
    if (auto* face = image()) {
        // ApplyLook works from this authored position and scale each time, so offsets and scales
        // do not add up over frames.
        if (auto* rect = face->GetComponent<Platform::UI::RectTransform>()) originalPosition = rect->anchoredPosition();
        originalScale = face->transform()->localScale();
    }
    Ref<OrvikButton> self(this);
    auto click = [self](const Unit&) {
        if (auto* b = self.get()) b->PlayClickSound();
    };
    AddTo(OnClickAsObservable().Subscribe(click), this);
    // A long press swallows the click of its release, so it has to play the click sound itself.
    AddTo(onLongPressed.Subscribe(click), this);
    AddTo(onClickInActive.Subscribe([self](const Unit&) {
              if (auto* b = self.get()) b->PlayInactiveSound();
          }),
          this);
    // Pairs each rate with the one before to find the edges: 0 to 0.1 asks for a gauge, 0.6 to 0
    // asks to hide it, and 0.1 to 0.2 only moves the fill.
    AddTo(longPressedRate.Where([self](float) { return self && self->enableLongPress; })
              .Pairwise()
              .Subscribe([self](const Pair<float>& pair) {
                  auto* b = self.get();
                  if (!b || pair.Previous == pair.Current) return;
                  if (pair.Previous == 0.0f && pair.Current > 0.0f) b->ShowLongPressGauge(pair.Current);
                  if (pair.Previous > 0.0f && pair.Current == 0.0f) b->HideLongPressGauge();
                  // No gauge is there while the first one loads, so these rates are dropped until
                  // then. A rate of 0 does not empty a gauge that is fading out, as its fill only
                  // rises.
                  if (auto* gauge = b->currentGauge.get()) gauge->SetRate(pair.Current);
              }),
          this);
}

void OrvikButton::OnDestroy() {
    Button::OnDestroy();
    taskQueue.Dispose();
    // The button cannot wait for the fade, so the gauge and the loader are handed to a task that
    // outlives it.
    if (currentGauge) HideOrphanGauge(currentGauge, assetLoader).Forget();
}

void OrvikButton::DoStateTransition(SelectionState state, bool instant) {
    // Reported on entry only, not when the transition is run again while pressed, and ahead of the
    // look check so that it also works without an asset.
    if (state == SelectionState::Pressed && lastSelectionState != SelectionState::Pressed) onPressed.OnNext(Unit{});
    lastSelectionState = state;
    auto look = GetState(static_cast<int>(state));
    // Without a look the engine button's own transition does the work.
    if (!look) {
        Button::DoStateTransition(state, instant);
        return;
    }
    switch (transition) {
        case Transition::ColorTint:
            // The tint is only set going here; Combine multiplies it into the look.
            selectableColor.Tween(StateColor(state) * colors.colorMultiplier, colors.fadeDuration, UnscaledNow());
            break;
        case Transition::None: break;
        case Transition::SpriteSwap: selectableSprite = StateSprite(state); break;
        case Transition::Animation: TriggerAnimation(StateTrigger(state)); break;
        default: throw std::out_of_range("transition");
    }
    Transit(*look);
}

void OrvikButton::Transit(const OrvikButtonTransitionState& state) {
    // Starts from the look as blended so far: a change that comes halfway through a blend goes on
    // from the halfway look.
    prevTransitionState = currentTransitionState;
    targetTransitionState = state;
    currentStateWeight = 0.0f;
}

void OrvikButton::Update() {
    const float now = UnscaledNow();
    unscaledDeltaTime = now - lastUnscaledUpdateTime;
    // Kept up even without an asset, so that one assigned later does not meet a time step covering
    // the whole wait.
    lastUnscaledUpdateTime = now;
    if (!transitionAsset) return;

    selectableColor.Update(now);
    taskQueue.Update();

    const float dt = unscaledDeltaTime;
    const float pressedBefore = pressedWeight;
    const float stateBefore = currentStateWeight;
    // The pressed weight rises and falls on its own times, independent of the state blend, so a
    // release midway fades from the weight reached.
    if (currentSelectionState() == SelectionState::Pressed)
        pressedWeight += Step(dt, transitionAsset->pressedTransitionTime);
    else
        pressedWeight -= Step(dt, transitionAsset->releasedTransitionTime);
    pressedWeight = std::clamp(pressedWeight, 0.0f, 1.0f);
    if (currentStateWeight < 1.0f)
        currentStateWeight = std::clamp(currentStateWeight + Step(dt, transitionAsset->transitionTime), 0.0f, 1.0f);
    // The graphics are written only on frames in which a weight moved.
    if (pressedWeight != pressedBefore || currentStateWeight != stateBefore) ApplyLook();

    if (enableLongPress) {
        // Stays 0 when no press is watched, so a release or a cancel shows up as a drop to 0,
        // which hides the gauge.
        float rate = 0.0f;
        if (observingLongPress) {
            float duration = OrvikButtonSetting::LongPressedDuration();
            // A duration of zero or less fires on the first update after the press, without the
            // initial wait.
            rate = duration > 0.0f ? std::clamp(LongPressedTime() / duration, 0.0f, 1.0f) : 1.0f;
        }
        longPressedRate.SetValue(rate);
        if (observingLongPress && rate >= 1.0f) {
            onLongPressed.OnNext(Unit{});
            // Stays set past the release simulated below, so that the click of the real release is
            // swallowed in OnPointerClick.
            longPressed = true;
            // Leaves the pressed state although the finger is still down.
            PointerEventData release;
            release.position = Platform::Input::InputSystem::mousePosition();
            OnPointerUp(release);
            observingLongPress = false;
        }
    }
    // Comes after the rate, so a cancel found now lowers the rate in the next update, and a press
    // that completed in this one is no longer watched.
    ObserveCancelLongPress();
}

OrvikButtonTransitionState OrvikButton::Combine(const OrvikButtonTransitionState& state) const {
    OrvikButtonTransitionState shown = state;
    // Without a swapped sprite the look keeps its own.
    if (transition == Transition::SpriteSwap && !selectableSprite.empty()) shown.sprite = selectableSprite;
    if (transition == Transition::ColorTint) shown.color = state.color * selectableColor.color;
    return shown;
}

void OrvikButton::ApplyLook() {
    OrvikButtonTransitionState look =
        prevTransitionState ? OrvikButtonTransitionState::Lerp(*prevTransitionState, targetTransitionState, currentStateWeight)
                            : targetTransitionState;
    // Stored before the pressed look and the tint are laid on; otherwise the next Transit would
    // start from a look that already holds them and apply them twice.
    currentTransitionState = look;
    OrvikButtonTransitionState shown = Combine(look);
    if (transitionAsset && transitionAsset->pressedTransitionState)
        shown = OrvikButtonTransitionState::Lerp(shown, Combine(*transitionAsset->pressedTransitionState), pressedWeight);
    if (auto* face = image()) {
        face->overrideSprite = shown.sprite;
        face->transform()->SetLocalScale(Scale(originalScale, shown.scale));
        if (auto* rect = face->GetComponent<Platform::UI::RectTransform>())
            rect->SetAnchoredPosition(originalPosition + shown.positionOffset);
    }
    for (auto& g : colorAffectsChildren)
        if (auto* graphic = g.get()) graphic->color = shown.color;
    if (auto* graphic = targetGraphic()) graphic->color = shown.color;
}

void OrvikButton::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!interactable()) {
        onClickInActive.OnNext(Unit{});
        return;
    }
    if (!longPressed) {
        // A tap can begin and end between two updates; the full weight makes it visible, and
        // Update then fades it out over the release time.
        if (transitionAsset && transitionAsset->pressedTransitionState) pressedWeight = 1.0f;
        Press();
    }
    // Used up by one click, so the next one counts again.
    longPressed = false;
}

void OrvikButton::PlayClickSound() const {
    // The button's own sound goes before that of the asset, and the shared setting comes last.
    auto sound = clickSoundOverride ? clickSoundOverride : transitionAsset ? transitionAsset->clickSound : nullptr;
    // Buttons authored without a sound of their own click like every other button.
    Sound::UI::UISoundPlayer::PlayOnInstance(sound ? sound : OrvikButtonSetting::Instance().clickSound);
}

void OrvikButton::PlayInactiveSound() const {
    auto sound = inactiveClickSoundOverride ? inactiveClickSoundOverride
                 : transitionAsset          ? transitionAsset->inactiveClickSound
                                            : nullptr;
    Sound::UI::UISoundPlayer::PlayOnInstance(sound ? sound : OrvikButtonSetting::Instance().inactiveClickSound);
}

void OrvikButton::OnPointerDown(PointerEventData& eventData) {
    // The engine button handles every pointer button; only the primary one on an interactable
    // button starts a long press.
    Button::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left || !interactable()) return;
    observingLongPress = true;
    longPressed = false;
    pressedScreenPosition = eventData.position;
    pressedAt = UnscaledNow();
}

void OrvikButton::OnPointerUp(PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    observingLongPress = false;
}

float OrvikButton::LongPressedTime() const {
    if (!observingLongPress) return 0.0f;
    // With a wait of 0.3 s, a press held for 0.2 s gives 0 and one held for 0.8 s gives 0.5; over
    // a duration of 1 s that is a rate of 0.5.
    return std::max(0.0f, UnscaledNow() - pressedAt - OrvikButtonSetting::LongPressedInitialWait());
}

void OrvikButton::ObserveCancelLongPress() {
    if (!observingLongPress) return;
    const float pixels = Vector2::Distance(pressedScreenPosition, Platform::Input::InputSystem::mousePosition());
    // Some devices report no density; a zero would make every press move infinitely far.
    float dpi = Platform::Input::InputSystem::screenDpi();
    if (dpi <= 0.0f) dpi = DefaultDpi;
    // Inches times 2.54 give centimetres: at 160 dots per inch, 31 pixels are 0.49 cm and keep the
    // press, while 32 are 0.51 cm and cancel it. longPressed stays false, so the release can still
    // click.
    if (pixels * 2.54f / dpi > LongPressCancelDistance) observingLongPress = false;
}

void OrvikButton::ShowLongPressGauge(float rate) {
    if (!enableLongPress) return;
    Ref<OrvikButton> self(this);
    // The lambda only starts the job. The Ref and the rate are passed by value, so the coroutine
    // keeps its own copies and does not depend on the lambda living on.
    taskQueue.Enqueue([self, rate](Platform::Async::CancellationToken) { return ShowGaugeJob(self, rate); });
}

void OrvikButton::HideLongPressGauge() {
    Ref<OrvikButton> self(this);
    taskQueue.Enqueue([self](Platform::Async::CancellationToken) { return HideGaugeJob(self); });
}

Task<> OrvikButton::ShowGaugeJob(Ref<OrvikButton> self, float rate) {
    // A share of its own keeps the loader alive across the loading, even if the button is
    // destroyed meanwhile.
    std::shared_ptr<AssetLoader> loader;
    if (auto* b = self.get()) {
        // A gauge still held fades away by itself while the new one loads.
        if (auto* old = b->currentGauge.get()) old->HideAndDestroy().Forget();
        b->currentGauge = nullptr;
        loader = b->assetLoader;
    }
    if (!loader) co_return;
    auto instantiation = loader->InstantiateAsync(OrvikButtonSetting::LongTapGaugeTemplate(), nullptr, false);
    auto* created = co_await instantiation;
    auto* gauge = created ? created->GetComponent<LongPressedGauge>() : nullptr;
    if (!gauge) {
        // An object without the gauge component is given back before the throw, as nothing else
        // holds it.
        if (created) loader->Destroy(created);
        throw std::runtime_error("The long-press gauge could not be created");
    }
    auto* b = self.get();
    if (!b) {
        // The button went while the gauge loaded: nothing would ever hide it.
        loader->Destroy(created);
        co_return;
    }
    // Set before the fade is awaited, so that Update can fill the gauge and OnDestroy can find it
    // while it still fades in.
    b->currentGauge = gauge;
    gauge->SetPosition(b->pressedScreenPosition);
    Ref<LongPressedGauge> shown(gauge);
    auto show = gauge->Show();
    co_await show;
    // This is the rate from when the job was queued; if Update has already filled the gauge
    // further, it is ignored.
    if (auto* g = shown.get()) g->SetRate(rate);
}

Task<> OrvikButton::HideGaugeJob(Ref<OrvikButton> self) {
    auto* b = self.get();
    if (!b) co_return;
    // A copy, so the gauge can be reached without going through the button again.
    Ref<LongPressedGauge> gauge = b->currentGauge;
    if (auto* g = gauge.get()) {
        auto hide = g->HideAndDestroy();
        co_await hide;
    }
    // The button is looked up anew because it may have gone during the fade.
    if (auto* button = self.get()) button->currentGauge = nullptr;
}

}  // namespace Orvik::UI

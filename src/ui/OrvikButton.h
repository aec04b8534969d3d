#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "src/addressable/AssetLoader.h"
#include "src/settings/SoundMasterData.h"
#include "src/ui/OrvikButtonTransition.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::UI {

class LongPressedGauge;

// The application's button. Beside the engine button's click it reports taps while it is not
// interactable, entering the pressed state and long presses; it blends a look per selection state
// from its transition asset over time, with the pressed look laid on top by its own weight; it
// plays click sounds; and, with enableLongPress, a press held still shows a filling gauge and
// fires a long press, which swallows the click of the release. Moving the finger more than half a
// centimetre cancels a long press. Without a transition asset it is an engine button with the
// streams and sounds, and never long-presses.
class OrvikButton : public Platform::UI::Button {
public:
    // A colour tween on unscaled time.
    struct TintColor {
        Platform::Math::Color color = Platform::Math::Color::white();
        Platform::Math::Color colorFrom = Platform::Math::Color::white();
        Platform::Math::Color colorTo = Platform::Math::Color::white();
        float duration = 0.0f;
        float start = 0.0f;

        void SetColor(const Platform::Math::Color& value) { color = colorFrom = colorTo = value; }
        void Tween(const Platform::Math::Color& to, float seconds, float now);
        void Update(float now);
    };

    // Dots per inch assumed when the screen reports none.
    static constexpr float DefaultDpi = 160.0f;
    // Movement, in centimetres, that cancels a long press.
    static constexpr float LongPressCancelDistance = 0.5f;

    // Authored.
    std::shared_ptr<const OrvikButtonTransition> transitionAsset;
    std::vector<Platform::Core::Ref<Platform::UI::Graphic>> colorAffectsChildren;
    std::shared_ptr<const Sound::SoundMasterData> clickSoundOverride;
    std::shared_ptr<const Sound::SoundMasterData> inactiveClickSoundOverride;
    bool enableLongPress = false;

    OrvikButton();
    // A copy takes the authored fields and has long-press objects of its own.
    OrvikButton(const OrvikButton& other);
    ~OrvikButton() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClickInactiveAsObservable() const { return onClickInActive; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnPressedAsObservable() const { return onPressed; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnLongPressedAsObservable() const { return onLongPressed; }
    // Unscaled seconds held beyond the initial wait; 0 while no press is watched.
    float LongPressedTime() const;

    void SetTransition(std::shared_ptr<const OrvikButtonTransition> transition) { transitionAsset = std::move(transition); }
    void Transit(const OrvikButtonTransitionState& state);
    void TransitToPressedImmediate() { pressedWeight = 1.0f; }
    void PlayClickSound() const;
    void PlayInactiveSound() const;

    // The look of a selection state (0..4); none without an asset; std::out_of_range otherwise.
    std::optional<OrvikButtonTransitionState> GetState(int selectionState) const;

    void OnPointerDown(Platform::UI::PointerEventData& eventData) override;
    void OnPointerUp(Platform::UI::PointerEventData& eventData) override;
    void OnPointerClick(Platform::UI::PointerEventData& eventData) override;

    // Read by tests and looks.
    float PressedWeight() const { return pressedWeight; }
    float CurrentStateWeight() const { return currentStateWeight; }
    const OrvikButtonTransitionState& CurrentTransitionState() const { return currentTransitionState; }
    LongPressedGauge* CurrentGauge() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    void ApplyLook();
    OrvikButtonTransitionState Combine(const OrvikButtonTransitionState& state) const;
    void ObserveCancelLongPress();
    void ShowLongPressGauge(float rate);
    void HideLongPressGauge();
    static Platform::Async::Task<> ShowGaugeJob(Platform::Core::Ref<OrvikButton> self, float rate);
    static Platform::Async::Task<> HideGaugeJob(Platform::Core::Ref<OrvikButton> self);

    Platform::Reactive::Subject<Platform::Reactive::Unit> onClickInActive;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onPressed;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onLongPressed;

    TintColor selectableColor;
    std::string selectableSprite;
    std::optional<OrvikButtonTransitionState> prevTransitionState;
    OrvikButtonTransitionState targetTransitionState;
    OrvikButtonTransitionState currentTransitionState;
    float currentStateWeight = 1.0f;
    float pressedWeight = 0.0f;
    std::optional<SelectionState> lastSelectionState;
    Platform::Math::Vector3 originalScale{1.0f, 1.0f, 1.0f};
    Platform::Math::Vector2 originalPosition;
    float lastUnscaledUpdateTime = 0.0f;
    float unscaledDeltaTime = 0.0f;

    Platform::Reactive::ReactiveProperty<float> longPressedRate{0.0f};
    // Shared with a gauge's last fade, which may outlive the button.
    std::shared_ptr<AssetLoader> assetLoader;
    TaskQueue taskQueue{10, 1};
    float pressedAt = 0.0f;
    bool observingLongPress = false;
    bool longPressed = false;
    Platform::Core::Ref<LongPressedGauge> currentGauge;
    Platform::Math::Vector2 pressedScreenPosition;
};

}  // namespace Orvik::UI

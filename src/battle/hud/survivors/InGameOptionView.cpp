/*
 * Runs the option panel as a two-state switch: Open and Close swap the two buttons, the panel's
 * input and its fade. Awake begins from the closed state and wires the clicks. Opening picks the
 * texts from the local character's state and, where a rescue request is possible, starts a
 * one-second timer that updates the rescue button until Close drops it. The back key goes through
 * the same two methods, so the buttons' active flags serve as the record of whether the panel is
 * open.
 */
#include "src/battle/hud/survivors/InGameOptionView.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/reactive/FrameObservables.h"
#include "src/battle/body/AbstractCharacterBody.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/character/EmergencyChecker.h"
#include "src/battle/hud/survivors/InGameOptionPanel.h"
#include "src/battle/world/GameEnvironment.h"
#include "src/settings/GameSetting.h"

namespace Orvik::Battle {

using Platform::Core::Ref;
using Platform::Reactive::Unit;

namespace {

constexpr const char* OptionUnavailableText = "利用できません";
constexpr const char* OptionCheckingText = "動作確認中です";
constexpr const char* OptionImmediateReturnText = "安全な場所に即座に復帰できます";
constexpr const char* OptionCheckedReturnText = "動作確認後安全な場所に復帰します（最大で30秒操作不能になります）";
constexpr const char* OptionAvailableInText = "秒後に利用できます";

void OptionSetActive(const Ref<Platform::UI::Button>& button, bool value) {
    if (auto* b = button.get()) b->gameObject()->SetActive(value);
}

// Reads the button's own active flag, so a hidden parent doesn't change the answer. An unset
// button counts as not showing.
bool OptionIsShowing(const Ref<Platform::UI::Button>& button) {
    auto* b = button.get();
    return b && b->gameObject()->activeSelf();
}

}  // namespace

// The timer and the click subscriptions are not copied: they belong to the source view, and the
// copy makes its own in Awake.
InGameOptionView::InGameOptionView(const InGameOptionView& other)
    : Behaviour(other),
      openButton(other.openButton),
      closeButton(other.closeButton),
      retireButton(other.retireButton),
      emergencyButton(other.emergencyButton),
      panelCanvasGroup(other.panelCanvasGroup),
      inGameOptionPanel(other.inGameOptionPanel),
      buttonText(other.buttonText),
      retireText(other.retireText),
      leaveText(other.leaveText),
      emergencyButtonText(other.emergencyButtonText),
      emergencyButtonStatusText(other.emergencyButtonStatusText) {}

void InGameOptionView::RemapReferences(const Platform::Core::CloneMap& map) {
    openButton = map.Map(openButton.get());
    closeButton = map.Map(closeButton.get());
    retireButton = map.Map(retireButton.get());
    emergencyButton = map.Map(emergencyButton.get());
    panelCanvasGroup = map.Map(panelCanvasGroup.get());
    inGameOptionPanel = map.Map(inGameOptionPanel.get());
    buttonText = map.Map(buttonText.get());
    emergencyButtonText = map.Map(emergencyButtonText.get());
    emergencyButtonStatusText = map.Map(emergencyButtonStatusText.get());
}

// An unset button gives a stream that never fires, so callers can subscribe without a null test.
Platform::Reactive::Observable<Unit> InGameOptionView::OnRetireButtonClick() {
    auto* button = retireButton.get();
    return button ? button->OnClickAsObservable() : Platform::Reactive::Observable<Unit>::Never();
}

Platform::Reactive::Observable<Unit> InGameOptionView::OnScrambleButtonClick() {
    auto* button = emergencyButton.get();
    return button ? button->OnClickAsObservable() : Platform::Reactive::Observable<Unit>::Never();
}

void InGameOptionView::Awake() {
    // Puts buttons, input and fade into the closed state whatever the authored scene shows.
    Close();
    // The callbacks hold a Ref and test it on each click instead of using a bare this.
    Ref<InGameOptionView> self(this);
    if (auto* button = openButton.get())
        subscriptions.Add(button->OnClickAsObservable().Subscribe([self](Unit) {
            if (auto* view = self.get()) view->Open();
        }));
    if (auto* button = closeButton.get())
        subscriptions.Add(button->OnClickAsObservable().Subscribe([self](Unit) {
            if (auto* view = self.get()) view->Close();
        }));
    // The request goes to whoever is the local character at the time of the click, not at Awake.
    // The panel closes even when there is none.
    subscriptions.Add(OnScrambleButtonClick().Subscribe([self](Unit) {
        auto* environment = GameEnvironment::Instance();
        if (auto* character = environment ? environment->LocalCharacter() : nullptr) character->RequestEmergency();
        if (auto* view = self.get()) view->Close();
    }));
}

void InGameOptionView::OnDestroy() {
    disposable.Dispose();
    subscriptions.Dispose();
}

void InGameOptionView::SetButtonText(const Platform::Localization::LocalizedString& text) {
    auto* label = buttonText.get();
    // An empty text leaves the label as it was.
    if (label && !text.IsEmpty()) label->SetText(text.GetLocalizedString());
}

void InGameOptionView::SetStatus(const std::string& text) {
    if (auto* label = emergencyButtonStatusText.get()) label->SetText(text);
}

void InGameOptionView::Open() {
    auto* environment = GameEnvironment::Instance();
    auto* character = environment ? environment->LocalCharacter() : nullptr;
    const bool escaped = character && character->IsEscaped();
    SetButtonText(escaped ? leaveText : retireText);
    // Off on each opening; only a timer tick that finds the waiting time over turns it on.
    if (auto* button = emergencyButton.get()) button->SetInteractable(false);

    // No character, an escaped one or a non-survivor gets the fixed text and no timer, so the
    // button stays off.
    if (!character || escaped || !character->IsSurvivor()) {
        SetStatus(OptionUnavailableText);
    } else {
        SetStatus(OptionCheckingText);
        // While a rescue check runs the button stays off until the panel is opened again.
        if (!character->GetComponent<EmergencyChecker>()) {
            Ref<InGameOptionView> self(this);
            Ref<CharacterBehaviour> target(character);
            // The first tick comes a second after opening, and the checking text stands until
            // then. The serial disposable ends an earlier timer when a new one is set, so two
            // never run side by side.
            disposable.SetDisposable(Platform::Reactive::Interval(1.0).Subscribe([self, target](long) {
                auto* view = self.get();
                if (view && target) view->UpdateEmergencyStatus(target.get());
            }));
        }
    }

    if (auto* group = panelCanvasGroup.get()) {
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    OptionSetActive(openButton, false);
    OptionSetActive(closeButton, true);
    if (auto* panel = inGameOptionPanel.get()) panel->Open();
}

// Called on each tick, also after the wait is over, so the return text keeps following the fall
// speed while the panel is open.
void InGameOptionView::UpdateEmergencyStatus(CharacterBehaviour* character) {
    const float elapsed = Platform::Core::Time::time() - character->RequestEmergencyTime;
    const auto forbidden = static_cast<float>(character->ForbiddenRequestEmergencySec);
    if (elapsed >= forbidden) {
        if (auto* button = emergencyButton.get()) button->SetInteractable(true);
        auto* body = character->Body();
        // Downward speed is negative, so falling means being below the setting: if it were -10, a
        // velocity of -12 would count and -5 would not.
        const bool falling = body && body->Velocity.y < static_cast<float>(GameSetting::EmergencyFallSpeed());
        SetStatus(falling ? OptionImmediateReturnText : OptionCheckedReturnText);
        return;
    }
    // Rounded up so that the count never shows 0 while the button is still off: with 30 seconds to
    // wait and 12.4 elapsed, 17.6 remain and 18 is shown.
    const auto seconds = static_cast<long long>(std::ceil(forbidden - elapsed));
    SetStatus(std::to_string(seconds) + OptionAvailableInText);
}

void InGameOptionView::Close() {
    // Replacing the timer with an empty disposable stops it but keeps the holder usable for the
    // next Open; disposing the holder itself is left to OnDestroy.
    disposable.SetDisposable(Platform::Reactive::Disposable::Empty());
    if (auto* group = panelCanvasGroup.get()) {
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    OptionSetActive(openButton, true);
    OptionSetActive(closeButton, false);
    if (auto* panel = inGameOptionPanel.get()) panel->Close();
}

Platform::Async::Task<> InGameOptionView::OnBack(bool& withSceneTransition) {
    withSceneTransition = false;
    // The else matters: Open hides the open button and shows the close button, so two separate
    // tests would open and close the panel on one press.
    if (OptionIsShowing(openButton))
        Open();
    else if (OptionIsShowing(closeButton))
        Close();
    return Platform::Async::CompletedTask();
}

}  // namespace Orvik::Battle

/*
 * Presents the title menu and turns its controls into streams: the buttons as plain clicks and the
 * five toggles as one stream of resolution levels. Awake wires the toggles and the close button,
 * and the owner then fills in the id and the level before showing it. The four entry buttons leave
 * the dialog open; only the close button, the back key or a call to Close ends it.
 */
#include "src/title/TitleMenuDialog.h"

#include <utility>
#include <vector>

#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/title/TitleTexts.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Title {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

// Every authored reference passes through the clone map; a new one must be added here as well as
// to the copy constructor in the header.
void TitleMenuDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    dialogRoot = map.Map(dialogRoot.get());
    fader = map.Map(fader.get());
    playerId = map.Map(playerId.get());
    informationButton = map.Map(informationButton.get());
    dataRepairButton = map.Map(dataRepairButton.get());
    contactButton = map.Map(contactButton.get());
    accountResetButton = map.Map(accountResetButton.get());
    veryLowToggle = map.Map(veryLowToggle.get());
    lowToggle = map.Map(lowToggle.get());
    middleToggle = map.Map(middleToggle.get());
    highToggle = map.Map(highToggle.get());
    veryHighToggle = map.Map(veryHighToggle.get());
    closeButton = map.Map(closeButton.get());
}

void TitleMenuDialog::Awake() {
    const std::vector<std::pair<Ref<Platform::UI::Toggle>, ResolutionLevel>> levels = {
        {veryLowToggle, ResolutionLevel::VeryLow}, {lowToggle, ResolutionLevel::Low},   {middleToggle, ResolutionLevel::Middle},
        {highToggle, ResolutionLevel::High},       {veryHighToggle, ResolutionLevel::VeryHigh}};
    for (const auto& [toggle, level] : levels) {
        auto* t = toggle.get();
        // A missing toggle is skipped and the other levels still work.
        if (!t) continue;
        // Only a toggle going on is published. When the choice moves from Low to High, Low going
        // off is filtered out and subscribers receive High alone.
        Platform::Reactive::AddTo(t->OnValueChangedAsObservable().Where([](bool on) { return on; }).Subscribe(
                                      [subject = onResolutionLevelChanged, level = level](bool) { subject.OnNext(level); }),
                                  this);
    }
    Ref<TitleMenuDialog> self(this);
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(closeButton).Subscribe([self](const Unit&) {
                                  if (auto* dialog = self.get()) dialog->Close().Forget();
                              }),
                              this);
}

void TitleMenuDialog::Start() { UI::DialogParts::Fade(fader, true).Forget(); }

void TitleMenuDialog::SetPlayerId(const std::optional<std::string>& id) {
    auto* label = playerId.get();
    if (!label) return;
    // The prefix never stands alone: an id of AB12 gives the prefix followed by AB12, while an
    // absent or empty id clears the label.
    label->SetText(id && !id->empty() ? std::string(TitleTexts::PlayerIdPrefix) + *id : std::string());
}

Ref<Platform::UI::Toggle> TitleMenuDialog::ToggleOf(ResolutionLevel level) const {
    switch (level) {
        case ResolutionLevel::VeryLow: return veryLowToggle;
        case ResolutionLevel::Low: return lowToggle;
        case ResolutionLevel::Middle: return middleToggle;
        case ResolutionLevel::High: return highToggle;
        case ResolutionLevel::VeryHigh: return veryHighToggle;
    }
    // Reached only by a value outside the five levels; the empty reference makes
    // SetResolutionLevel do nothing.
    return {};
}

void TitleMenuDialog::SetResolutionLevel(ResolutionLevel level) {
    // Turning a toggle on can run the handler from Awake and publish the level, so a caller who
    // does not want its own initial value back must call this before subscribing, as TitleScene
    // does.
    if (auto* toggle = ToggleOf(level).get()) toggle->SetIsOn(true);
}

Task<> TitleMenuDialog::Show() { return UI::DialogParts::Fade(fader, true); }

Task<> TitleMenuDialog::Close() {
    // Without an authored root the dialog's own object is destroyed. TitleScene::TitleMenuDialog
    // waits for the object it instantiated to disappear, so an authored root has to be that object
    // for the wait to end with the dialog.
    Ref<Platform::Core::GameObject> root(dialogRoot.get() ? dialogRoot.get() : gameObject());
    return UI::DialogParts::FadeOutAndDestroy(fader, root);
}

Observable<Unit> TitleMenuDialog::OnInformationButton() const { return UI::DialogParts::Clicks(informationButton); }
Observable<Unit> TitleMenuDialog::OnDataRepairButton() const { return UI::DialogParts::Clicks(dataRepairButton); }
Observable<Unit> TitleMenuDialog::OnContactButton() const { return UI::DialogParts::Clicks(contactButton); }
Observable<Unit> TitleMenuDialog::OnAccountResetButton() const { return UI::DialogParts::Clicks(accountResetButton); }
Observable<Unit> TitleMenuDialog::OnCloseButtonClicked() const { return UI::DialogParts::Clicks(closeButton); }

Task<> TitleMenuDialog::OnBack(bool&) { return Close(); }

}  // namespace Orvik::Title

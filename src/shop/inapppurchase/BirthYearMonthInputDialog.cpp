/*
 * Runs the birth year and month dialog from input to a single answer. Each edit revalidates both
 * fields and switches the decide button. Deciding opens a confirmation, and only a yes there leads
 * to Close(true), while cancel and the back key lead to Close(false). The closing flag lets one
 * close run, and the answered flag keeps Close and OnDestroy from both answering.
 */
#include "src/shop/inapppurchase/BirthYearMonthInputDialog.h"

#include <charconv>
#include <regex>

#include "platform/core/TimeZone.h"
#include "platform/di/DiContainer.h"
#include "src/app/App.h"
#include "src/data/DateTime.h"
#include "src/strings/StringTable.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::InAppPurchase {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;

namespace {

// A whole number, or nothing for text that is not one (or out of range).
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // Parsing must consume the whole text: 12a stops before its end and is rejected, as are an
    // empty text and a number too large for int.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// Around New Year the local year can differ from the UTC one: 20:00 UTC on 31 December is already
// the next year at an offset of +9 hours.
int LocalYear() {
    const auto now = UtcNow();
    const auto offset = Platform::Core::TimeZone::LocalOffset(std::chrono::time_point_cast<std::chrono::system_clock::duration>(now));
    return static_cast<int>(ToCivil(now + offset).date.year());
}

}  // namespace

// Listener ids, flags and the string table are not copied; a clone registers its own listeners in
// Awake.
BirthYearMonthInputDialog::BirthYearMonthInputDialog(const BirthYearMonthInputDialog& other)
    : Behaviour(other),
      dialogRoot(other.dialogRoot),
      fader(other.fader),
      yearInput(other.yearInput),
      monthInput(other.monthInput),
      decideButton(other.decideButton),
      cancelButton(other.cancelButton) {}

void BirthYearMonthInputDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    dialogRoot = map.Map(dialogRoot.get());
    fader = map.Map(fader.get());
    yearInput = map.Map(yearInput.get());
    monthInput = map.Map(monthInput.get());
    decideButton = map.Map(decideButton.get());
    cancelButton = map.Map(cancelButton.get());
}

// The table may be absent, in which case Confirm does nothing.
void BirthYearMonthInputDialog::Inject(Platform::DI::DiContainer& container) { stringTable = container.TryResolve<StringTable>(); }

bool BirthYearMonthInputDialog::IsValid(const std::string& year, const std::string& month, int currentYear) {
    static const std::regex fourDigits("\\d{4}");
    static const std::regex oneOrTwoDigits("\\d{1,2}");
    // These searches only require a run of digits somewhere in the text; the whole-number parse
    // below rejects anything around it, such as 1990a.
    if (!std::regex_search(year, fourDigits) || !std::regex_search(month, oneOrTwoDigits)) return false;
    const auto y = WholeNumber(year);
    const auto m = WholeNumber(month);
    return y && m && *y >= 1900 && *y <= currentYear && *m >= 1 && *m <= 12;
}

// Gives 0 for a missing field or text that is not a number, as Month does.
int BirthYearMonthInputDialog::Year() const { return yearInput ? WholeNumber(yearInput->text()).value_or(0) : 0; }
int BirthYearMonthInputDialog::Month() const { return monthInput ? WholeNumber(monthInput->text()).value_or(0) : 0; }

// The argument is ignored, because validity depends on both fields whichever one changed.
void BirthYearMonthInputDialog::Validate(const std::string&) {
    if (!decideButton) return;
    const bool valid = yearInput && monthInput && IsValid(yearInput->text(), monthInput->text(), LocalYear());
    decideButton->SetInteractable(valid);
}

void BirthYearMonthInputDialog::Awake() {
    Ref<BirthYearMonthInputDialog> self(this);
    auto validate = [self](const std::string& text) {
        if (auto* dialog = self.get()) dialog->Validate(text);
    };
    if (yearInput) yearListener = yearInput->onValueChanged.AddListener(validate);
    if (monthInput) monthListener = monthInput->onValueChanged.AddListener(validate);
    // Sets the button's state before the first edit, so empty fields cannot be decided on.
    Validate({});
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(decideButton).Subscribe([self](const Unit&) {
        if (auto* dialog = self.get()) dialog->Confirm().Forget();
    }),
                              this);
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(cancelButton).Subscribe([self](const Unit&) {
        if (auto* dialog = self.get(); dialog && !dialog->closing) dialog->Close(false).Forget();
    }),
                              this);
}

void BirthYearMonthInputDialog::Start() { UI::DialogParts::Fade(fader, true).Forget(); }

void BirthYearMonthInputDialog::OnDestroy() {
    // An id of -1 means that no listener was added.
    if (yearInput && yearListener >= 0) yearInput->onValueChanged.RemoveListener(yearListener);
    if (monthInput && monthListener >= 0) monthInput->onValueChanged.RemoveListener(monthListener);
    // Destruction before an answer counts as a cancel, so a waiting caller is released.
    if (!answered) {
        answered = true;
        onClose.OnNext(false);
        onClose.OnCompleted();
    }
}

Task<> BirthYearMonthInputDialog::Confirm() {
    if (closing || !stringTable) co_return;
    Ref<BirthYearMonthInputDialog> self(this);
    const auto message = stringTable->GetLocalized(StringTableKey::AgeConfirmMessage,
                                                   {{"Year", yearInput ? yearInput->text() : std::string()},
                                                    {"Month", monthInput ? monthInput->text() : std::string()}});
    const bool confirmed = co_await App::Confirm(stringTable->GetLocalized(StringTableKey::AgeConfirmTitle), message);
    // While the confirmation was open, the dialog may have been destroyed or begun to close, so
    // both are tested again.
    auto* dialog = self.get();
    if (confirmed && dialog && !dialog->closing) dialog->Close(true).Forget();
}

Task<> BirthYearMonthInputDialog::Close(bool decided) {
    if (closing) co_return;
    // Set before the fade is awaited, so a second call during the fade returns at once.
    closing = true;
    Ref<BirthYearMonthInputDialog> self(this);
    co_await UI::DialogParts::Fade(fader, false);
    auto* dialog = self.get();
    if (!dialog) co_return;
    if (!dialog->answered) {
        // Marked before the root is destroyed, or OnDestroy would answer a second time. The answer
        // goes out while the inputs still exist, so a subscriber can read Year and Month.
        dialog->answered = true;
        // An AsyncSubject delivers its last value only on completion, so both calls are needed.
        dialog->onClose.OnNext(decided);
        dialog->onClose.OnCompleted();
    }
    if (auto* root = dialog->dialogRoot.get()) Platform::Core::Object::Destroy(root);
}

Task<> BirthYearMonthInputDialog::OnBack(bool&) {
    // Starts the close without waiting for the fade and leaves the transition flag untouched.
    if (!closing) Close(false).Forget();
    co_return;
}

}  // namespace Orvik::InAppPurchase

/*
 * Runs the purchase dialog in two looks, a price confirmation and a notice of missing stones. An
 * injected argument and the enabling of the component may come in either order; whichever is
 * second triggers the one-time start, which picks the matching Show overload. Those overloads work
 * out the balance after purchase and the period text, then share one coroutine that fills the
 * labels, waits for the icon and fades in. Clicks, the back key and destruction all pass through
 * Answer, whose flag keeps destruction from adding a cancel to an answer already given.
 */
#include "src/shop/purchase/PurchaseConfirmationDialog.h"

#include <chrono>
#include <cstdio>

#include "platform/async/ComponentCancellation.h"
#include "platform/di/DiContainer.h"
#include "src/models/BattlePassModel.h"
#include "src/models/LotteryModel.h"
#include "src/models/StoreItemModel.h"
#include "src/ui/CurrencyIcon.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

namespace {

// These helpers skip an empty reference, so a prefab that leaves out a widget still runs the rest
// of the dialog.
void SetText(const Ref<Platform::UI::Text>& text, std::string value) {
    if (auto* t = text.get()) t->SetText(std::move(value));
}

void SetActive(const Ref<Platform::Core::GameObject>& go, bool active) {
    if (auto* g = go.get()) g->SetActive(active);
}

void SetActive(const Ref<Platform::UI::Text>& text, bool active) {
    if (auto* t = text.get()) t->gameObject()->SetActive(active);
}

void SetActive(const Ref<Platform::UI::Button>& button, bool active) {
    if (auto* b = button.get()) b->gameObject()->SetActive(active);
}

// Without an icon the caller gets a default task to await in place of the icon's own.
Task<> SetCurrency(const Ref<Icon::CurrencyIcon>& icon, std::string code) {
    if (auto* i = icon.get()) return i->SetCurrency(std::move(code));
    return {};
}

}  // namespace

// Copies the base and the authored references only. The argument, both flags and the three
// subjects start fresh, so a clone can start on its own argument and does not share the source's
// subscribers. The copied references still name the source's widgets until RemapReferences runs; a
// new authored field has to be added in both places.
PurchaseConfirmationDialog::PurchaseConfirmationDialog(const PurchaseConfirmationDialog& other)
    : Behaviour(other),
      fader(other.fader),
      confirmButton(other.confirmButton),
      cancelButton(other.cancelButton),
      decideButton(other.decideButton),
      confirmText(other.confirmText),
      beforeText(other.beforeText),
      afterText(other.afterText),
      paidText(other.paidText),
      purchasePeriodText(other.purchasePeriodText),
      titleText(other.titleText),
      shortageText(other.shortageText),
      freePossessionText(other.freePossessionText),
      freeRemainText(other.freeRemainText),
      paidPossessionText(other.paidPossessionText),
      paidRemainText(other.paidRemainText),
      totalText(other.totalText),
      currencyIcon(other.currencyIcon),
      freeCurrencyIcon(other.freeCurrencyIcon),
      paidCurrencyIcon(other.paidCurrencyIcon),
      contentObject(other.contentObject),
      purchasePeriodObject(other.purchasePeriodObject),
      confirmPanel(other.confirmPanel),
      shortagePanel(other.shortagePanel) {}

// Swaps each copied reference for its counterpart in the clone. The loops are grouped by widget
// type because a braced list needs pointers of one type.
void PurchaseConfirmationDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    for (auto* button : {&confirmButton, &cancelButton, &decideButton}) *button = map.Map(button->get());
    for (auto* text : {&confirmText, &beforeText, &afterText, &paidText, &purchasePeriodText, &titleText, &shortageText,
                       &freePossessionText, &freeRemainText, &paidPossessionText, &paidRemainText, &totalText})
        *text = map.Map(text->get());
    for (auto* icon : {&currencyIcon, &freeCurrencyIcon, &paidCurrencyIcon}) *icon = map.Map(icon->get());
    for (auto* go : {&contentObject, &purchasePeriodObject, &confirmPanel, &shortagePanel}) *go = map.Map(go->get());
}

// With no argument bound the dialog stays idle, and a caller can still use the Show methods
// directly.
void PurchaseConfirmationDialog::Inject(Platform::DI::DiContainer& container) {
    if (auto given = container.TryResolve<PurchaseConfirmationDialogArg>()) Inject(*given);
}

// Starts here only if the component is already enabled; otherwise OnEnable finds the stored
// argument. An argument given after the start is stored but does not redraw anything.
void PurchaseConfirmationDialog::Inject(PurchaseConfirmationDialogArg value) {
    arg = std::move(value);
    if (isActiveAndEnabled()) StartOnce();
}

Observable<Unit> PurchaseConfirmationDialog::OnConfirm() const { return onConfirm; }
Observable<Unit> PurchaseConfirmationDialog::OnDecide() const { return onDecide; }
Observable<Unit> PurchaseConfirmationDialog::OnCancel() const { return onCancel; }

// The flag is set before subscribers run, so a subscriber that destroys the dialog in response
// does not make OnDestroy send a cancel as well.
void PurchaseConfirmationDialog::Answer(Platform::Reactive::Subject<Unit>& subject) {
    answered = true;
    subject.OnNext(Unit{});
}

void PurchaseConfirmationDialog::Awake() {
    Ref<PurchaseConfirmationDialog> self(this);
    // Builds one click handler per subject from a member pointer. The subject is looked up through
    // the reference at click time, so a click arriving after the dialog is gone does nothing.
    auto forward = [self](Platform::Reactive::Subject<Unit> PurchaseConfirmationDialog::*subject) {
        return [self, subject](const Unit&) {
            if (auto* dialog = self.get()) dialog->Answer(dialog->*subject);
        };
    };
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(confirmButton).Subscribe(forward(&PurchaseConfirmationDialog::onConfirm)), this);
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(decideButton).Subscribe(forward(&PurchaseConfirmationDialog::onDecide)), this);
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(cancelButton).Subscribe(forward(&PurchaseConfirmationDialog::onCancel)), this);
}

void PurchaseConfirmationDialog::OnEnable() {
    if (arg) StartOnce();
}

void PurchaseConfirmationDialog::OnDestroy() {
    // Gone without an answer (a scene change, its root destroyed): whoever waits hears a cancel.
    if (!answered) Answer(onCancel);
}

// The flag makes disabling and enabling the dialog again harmless to what it shows. Both callers
// make sure that the argument is set.
void PurchaseConfirmationDialog::StartOnce() {
    if (started) return;
    started = true;
    const auto& a = *arg;
    // Only the title, panels and buttons change here. The argument carries no stone counts, so the
    // figures and the fade-in are left to ShowShortage.
    if (a.IsShortage) {
        SetText(titleText, ShortageTitle);
        SetActive(confirmPanel, false);
        SetActive(shortagePanel, true);
        SetActive(confirmButton, false);
        SetActive(decideButton, true);
        return;
    }
    // The first model present wins, in this order. A store item brings its own price, while the
    // pass and the lottery use the argument's Price. With no model nothing is filled in or faded
    // in.
    if (a.StoreItemModel) {
        Show(a.ConfirmText, a.CurrencyType, a.Currency, a.StoreItemModel).Forget();
    } else if (a.BattlePassModel) {
        Show(a.ConfirmText, a.CurrencyType, a.Currency, a.Price, a.BattlePassModel).Forget();
    } else if (a.LotteryModel) {
        Show(a.ConfirmText, a.CurrencyType, a.Currency, a.Price, *a.LotteryModel).Forget();
    }
}

// Month and day are not padded, hour and minute take two digits, and seconds are dropped: 5 March,
// 9:07 gives "3/5 09:07" after the year, or "3/5/ 09:07" with the extra slash.
std::string PurchaseConfirmationDialog::FormatPeriod(DateTime value, bool slashAfterDay) {
    const auto civil = ToCivil(value);
    const auto& date = civil.date;
    char text[48];
    std::snprintf(text, sizeof text, "%d/%u/%u%s %02d:%02d", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), slashAfterDay ? "/" : "", static_cast<int>(civil.time.hours().count()),
                  static_cast<int>(civil.time.minutes().count()));
    return text;
}

// The red text is a fixed 0, so -30 shows as a red 0 and not as -30, while an exact 0 stays in the
// normal colour.
std::string PurchaseConfirmationDialog::RemainText(std::int64_t value) {
    return value < 0 ? std::string(BelowZeroText) : std::to_string(value);
}

// Shared end of the three Show overloads. Strings are taken by value because the coroutine
// outlives the call that started it.
Task<> PurchaseConfirmationDialog::FillAndFadeIn(std::string message, std::string currencyType, std::int64_t currency,
                                                 std::int64_t after, bool paidLabel) {
    SetText(confirmText, std::move(message));
    SetText(beforeText, std::to_string(currency));
    SetText(afterText, std::to_string(after));
    SetActive(paidText, paidLabel);
    // The dialog can be destroyed while the icon loads, so the reference is taken before the wait
    // and checked before the fader is read.
    Ref<PurchaseConfirmationDialog> self(this);
    co_await SetCurrency(currencyIcon, std::move(currencyType));
    if (!self) co_return;
    co_await UI::DialogParts::Fade(self->fader, true);
}

Task<> PurchaseConfirmationDialog::Show(std::string message, std::string currencyType, std::int32_t currency,
                                        std::shared_ptr<const StoreItemModel> storeItemModel) {
    // Read before currencyType is moved into FillAndFadeIn below.
    const bool paid = currencyType == PaidStoneCode;
    // Both sides are widened before subtracting, so a balance of 100 and a price of 250 give -150
    // without wrapping.
    const std::int64_t after = static_cast<std::int64_t>(currency) - static_cast<std::int64_t>(storeItemModel->GetPrice(currencyType));
    SetActive(contentObject, paid);
    // An item without a schedule hides the whole period block; one with a schedule only writes the
    // text and does not switch the block on.
    if (storeItemModel->HasSchedule())
        SetText(purchasePeriodText, FormatPeriod(storeItemModel->Schedule()->EndAt, false));
    else
        SetActive(purchasePeriodObject, false);
    return FillAndFadeIn(std::move(message), std::move(currencyType), currency, after, paid);
}

Task<> PurchaseConfirmationDialog::Show(std::string message, std::string currencyType, std::int32_t currency, std::int32_t price,
                                        std::shared_ptr<const BattlePassModel> battlePassModel) {
    const bool paid = currencyType == PaidStoneCode;
    // A 32-bit difference, as the pass's prices are.
    const std::int32_t after = static_cast<std::int32_t>(static_cast<std::uint32_t>(currency) - static_cast<std::uint32_t>(price));
    // The pass's period is written without a check for a missing schedule, and with the slash
    // after the day.
    SetText(purchasePeriodText, FormatPeriod(battlePassModel->Schedule().EndAt, true));
    return FillAndFadeIn(std::move(message), std::move(currencyType), currency, after, paid);
}

// Not a coroutine itself: the lottery model is read in full before this returns, so the reference
// need not outlive the call.
Task<> PurchaseConfirmationDialog::Show(std::string message, std::string currencyType, std::int32_t currency, std::int32_t price,
                                        const LotteryModel& lotteryModel) {
    const bool paid = currencyType == PaidStoneCode;
    // Unsigned subtraction wraps where a signed one would be undefined on overflow.
    const std::int32_t after = static_cast<std::int32_t>(static_cast<std::uint32_t>(currency) - static_cast<std::uint32_t>(price));
    // DateTimeMin stands for no end date, so the period block is hidden.
    if (lotteryModel.EndAt == DateTimeMin)
        SetActive(purchasePeriodObject, false);
    else
        SetText(purchasePeriodText, FormatPeriod(lotteryModel.EndAt, true));
    return FillAndFadeIn(std::move(message), std::move(currencyType), currency, after, paid);
}

Task<> PurchaseConfirmationDialog::ShowShortage(std::string message, std::int32_t freeStoneNum, std::int32_t paidStoneNum,
                                                std::string currencyType, std::int32_t cost) {
    SetText(shortageText, std::move(message));
    std::int64_t freeRemain = freeStoneNum;
    std::int64_t paidRemain = paidStoneNum;
    // A cost in paid stones touches only the paid count. Any other currency uses free stones first
    // and takes the rest from paid ones: 30 free, 100 paid and a cost of 50 give -20 free, shown
    // as a red 0, and 80 paid.
    if (currencyType == PaidStoneCode) {
        paidRemain = static_cast<std::int64_t>(paidStoneNum) - cost;
    } else {
        freeRemain = static_cast<std::int64_t>(freeStoneNum) - cost;
        paidRemain = paidStoneNum + (freeRemain < 0 ? freeRemain : 0);
    }
    SetText(freePossessionText, std::to_string(freeStoneNum));
    SetText(freeRemainText, RemainText(freeRemain));
    SetText(paidPossessionText, std::to_string(paidStoneNum));
    SetText(paidRemainText, RemainText(paidRemain));
    // The total is what the player holds before the cost, 130 in that case.
    SetText(totalText, std::to_string(static_cast<std::int64_t>(freeStoneNum) + paidStoneNum));
    // Each wait may outlast the dialog, so members are reached through this reference and checked
    // again after each icon.
    Ref<PurchaseConfirmationDialog> self(this);
    co_await SetCurrency(freeCurrencyIcon, FreeStoneCode);
    if (!self) co_return;
    co_await SetCurrency(self->paidCurrencyIcon, PaidStoneCode);
    if (!self) co_return;
    co_await UI::DialogParts::Fade(self->fader, true);
}

// Hands over the screen's root object, not just this component. It sends no answer itself; if none
// was given, OnDestroy reports the cancel.
Task<> PurchaseConfirmationDialog::HideAndDestroy() {
    return UI::DialogParts::FadeOutAndDestroy(fader, Ref<Platform::Core::GameObject>(UI::DialogParts::ScreenRootObject(this)));
}

// Waiting callers hear the cancel before the fade begins, and the later destruction adds no second
// one. The transition flag is left as it was.
Task<> PurchaseConfirmationDialog::OnBack(bool&) {
    Answer(onCancel);
    return HideAndDestroy();
}

}  // namespace Orvik

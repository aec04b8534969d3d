/*
 * Fills and shows the dialog for paying for a draw with tickets or stones. Injection stores the
 * argument and Start marks the component ready; whichever comes second runs ShowOnce, which
 * launches Show. Show picks the ticket and currency pods out of the list, sets texts, buttons and
 * enough flags from them, then passes the balances to FillTicketPart and FillCurrencyPart before
 * the fade-in. The button streams read those same pods at the click, so they can be subscribed
 * before Show has run. Code that resumes after an icon has loaded checks a Ref to the dialog
 * first, since the dialog may be gone by then.
 */
#include "src/gacha/GachaSelectDialog.h"


#include "platform/di/DiContainer.h"
#include "src/models/VirtualCurrencyType.h"
#include "src/shop/purchase/PurchaseConfirmationDialog.h"
#include "src/strings/StringTable.h"
#include "src/ui/CurrencyIcon.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/TicketIcon.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

namespace {

// An unset reference is skipped, so a layout that leaves out some texts still works with the rest
// of the dialog.
void SetText(const Ref<Platform::UI::Text>& text, std::string value) {
    if (auto* t = text.get()) t->SetText(std::move(value));
}

void SetActive(const Ref<Platform::Core::GameObject>& go, bool active) {
    if (auto* g = go.get()) g->SetActive(active);
}

// The pod as it stands at the click: Show sets it after the streams are taken.
Observable<SelectPodData> PodClicks(const Ref<Platform::UI::Button>& button, const GachaSelectDialog* dialog,
                                    const std::optional<SelectPodData>& (GachaSelectDialog::*pod)() const) {
    // The stream holds a Ref instead of the bare pointer, so a click that arrives after the dialog
    // is gone yields an empty SelectPodData. The const_cast is there because Ref is built from a
    // non-const pointer, while the public click methods are const.
    Ref<GachaSelectDialog> self(const_cast<GachaSelectDialog*>(dialog));
    return UI::DialogParts::Clicks(button).Select([self, pod](const Unit&) {
        auto* live = self.get();
        return live ? (live->*pod)().value_or(SelectPodData{}) : SelectPodData{};
    });
}

}  // namespace

// Copies the base and the authored references only. The argument, string table, pods, enough
// flags, started and shown keep their in-class defaults, so a copy has not been shown and needs
// its own injection. A new authored field must be added both here and in RemapReferences.
GachaSelectDialog::GachaSelectDialog(const GachaSelectDialog& other)
    : Behaviour(other),
      fader(other.fader),
      payOneShotButtonObject(other.payOneShotButtonObject),
      ticketButtonObject(other.ticketButtonObject),
      currencyButtonObject(other.currencyButtonObject),
      ticketCostObject(other.ticketCostObject),
      freeCostObject(other.freeCostObject),
      paidCostObject(other.paidCostObject),
      titleText(other.titleText),
      infoText(other.infoText),
      ticketIcon(other.ticketIcon),
      paidCurrencyIcon(other.paidCurrencyIcon),
      freeCurrencyIcon(other.freeCurrencyIcon),
      itemPossessionText(other.itemPossessionText),
      itemRemainText(other.itemRemainText),
      paidPossessionText(other.paidPossessionText),
      paidRemainText(other.paidRemainText),
      freePossessionText(other.freePossessionText),
      freeRemainText(other.freeRemainText),
      payOneShotButton(other.payOneShotButton),
      payOneShotButtonCostText(other.payOneShotButtonCostText),
      ticketButton(other.ticketButton),
      ticketButtonCountText(other.ticketButtonCountText),
      ticketButtonTicketIcon(other.ticketButtonTicketIcon),
      ticketButtonCostText(other.ticketButtonCostText),
      currencyButton(other.currencyButton),
      currencyButtonCountText(other.currencyButtonCountText),
      currencyButtonCostText(other.currencyButtonCostText),
      purchasePeriodObject(other.purchasePeriodObject),
      purchasePeriodText(other.purchasePeriodText),
      payOneShotButtonCurrencyIcon(other.payOneShotButtonCurrencyIcon),
      currencyButtonCurrencyIcon(other.currencyButtonCurrencyIcon),
      closeButton(other.closeButton),
      cancelButton(other.cancelButton) {}

// After a clone the copied references still point into the source hierarchy; each is replaced by
// what the map gives for it. The loops group the fields by type because each braced list needs a
// single pointer type.
void GachaSelectDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    for (auto* go : {&payOneShotButtonObject, &ticketButtonObject, &currencyButtonObject, &ticketCostObject, &freeCostObject,
                     &paidCostObject, &purchasePeriodObject})
        *go = map.Map(go->get());
    for (auto* text : {&titleText, &infoText, &itemPossessionText, &itemRemainText, &paidPossessionText, &paidRemainText,
                       &freePossessionText, &freeRemainText, &payOneShotButtonCostText, &ticketButtonCountText, &ticketButtonCostText,
                       &currencyButtonCountText, &currencyButtonCostText, &purchasePeriodText})
        *text = map.Map(text->get());
    for (auto* icon : {&ticketIcon, &ticketButtonTicketIcon}) *icon = map.Map(icon->get());
    for (auto* icon : {&paidCurrencyIcon, &freeCurrencyIcon, &payOneShotButtonCurrencyIcon, &currencyButtonCurrencyIcon})
        *icon = map.Map(icon->get());
    for (auto* button : {&payOneShotButton, &ticketButton, &currencyButton, &closeButton, &cancelButton}) *button = map.Map(button->get());
}

void GachaSelectDialog::Inject(Platform::DI::DiContainer& container) {
    // With no argument bound, a default one is used, so arg is set after this call in either case
    // and Start will show the dialog. The default has no pods, which leaves the payment buttons
    // hidden.
    auto given = container.TryResolve<GachaSelectDialogArg>();
    Inject(given ? *given : GachaSelectDialogArg{}, container.TryResolve<StringTable>());
}

void GachaSelectDialog::Inject(GachaSelectDialogArg value, std::shared_ptr<StringTable> strings) {
    arg = std::move(value);
    stringTable = std::move(strings);
    // Both members are stored before this call because Show runs from it and reads them. Before
    // Start nothing is shown here, and Start does it instead.
    if (started) ShowOnce();
}

void GachaSelectDialog::Start() {
    started = true;
    if (arg) ShowOnce();
}

// Needs arg to be set, which both callers ensure. The flag goes up before Show is launched, so a
// later injection replaces arg but does not run Show again. The task is forgotten, so no caller
// waits for the fade-in.
void GachaSelectDialog::ShowOnce() {
    if (shown) return;
    shown = true;
    const auto& a = *arg;
    Show(a.DisplayName, a.PaidStoneNum, a.FreeStoneNum, a.TicketNum, a.LotteryPods, a.LotteryModel).Forget();
}

Observable<SelectPodData> GachaSelectDialog::OnPayOneShotButtonClicked() const { return PodClicks(payOneShotButton, this, &GachaSelectDialog::CurrencyPod); }
Observable<SelectPodData> GachaSelectDialog::OnTicketButtonClicked() const { return PodClicks(ticketButton, this, &GachaSelectDialog::ItemPod); }
Observable<SelectPodData> GachaSelectDialog::OnCurrencyButtonClicked() const { return PodClicks(currencyButton, this, &GachaSelectDialog::CurrencyPod); }
Observable<Unit> GachaSelectDialog::OnCloseButtonClicked() const { return UI::DialogParts::Clicks(closeButton); }
Observable<Unit> GachaSelectDialog::OnCancelButtonClicked() const { return UI::DialogParts::Clicks(cancelButton); }

// False also when there is no currency pod. "PS" is the cost that only paid stones can cover; for
// other currency costs the free stones count too.
bool GachaSelectDialog::IsPaidCost() const { return currencyPod && currencyPod->Cost.CostTypeDetail == "PS"; }

std::string GachaSelectDialog::GroupThousands(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the number of digits left is a multiple of three. For 1234567
        // that is at i = 1 (six left) and i = 4 (three left), giving 1,234,567. The i > 0 test
        // stops 123456 from starting with a comma, and the sign is put back last, so it is not
        // counted as a digit.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

// The parameters are taken by value so that they live in the coroutine frame: the caller does not
// wait, and the work goes on after the first suspension.
Task<> GachaSelectDialog::Show(std::string title, std::int32_t paidStoneNum, std::int32_t freeStoneNum, std::int32_t ticketNum,
                               std::vector<MasterLotteryPods> lotteryPods, LotteryModel lotteryModel) {
    Ref<GachaSelectDialog> self(this);
    // All six start hidden, because the branches below switch on only what applies; the one-shot
    // branch, for instance, leaves the ticket, currency and free parts untouched.
    for (auto* go : {&payOneShotButtonObject, &ticketButtonObject, &currencyButtonObject, &ticketCostObject, &freeCostObject,
                     &paidCostObject})
        SetActive(*go, false);

    // One pod is kept per cost type, together with the cost that matched. If several costs share a
    // type, the last one in the list wins. A pod with both a ticket and a currency cost fills both
    // members.
    for (const auto& pod : lotteryPods) {
        for (const auto& cost : pod.Costs) {
            if (cost.CostType == ItemCostType) itemPod = SelectPodData{pod, cost};
            if (cost.CostType == CurrencyCostType) currencyPod = SelectPodData{pod, cost};
        }
    }
    SetText(titleText, std::move(title));

    std::string info;
    const std::string currencyName = currencyPod ? VirtualCurrencyType(currencyPod->Cost.CostTypeDetail).DisplayName() : std::string();
    // When both ways of paying exist, the sentence takes its draw count from the currency pod. One
    // ticket or 300 stones for a pod of ten draws reads as 1, 300 and 10.
    if (itemPod && currencyPod) {
        info = "チケットを" + std::to_string(itemPod->Cost.CostAmount) + "枚 または " + currencyName + "を" +
               std::to_string(currencyPod->Cost.CostAmount) + "個消費して" + "ガチャを" +
               std::to_string(currencyPod->MasterLotteryPods.DrawCount) + "回行います";
    } else if (itemPod) {
        info = "チケットを" + std::to_string(itemPod->Cost.CostAmount) + "枚消費してガチャを" +
               std::to_string(itemPod->MasterLotteryPods.DrawCount) + "回行います";
    } else if (currencyPod) {
        info = currencyName + "を" + std::to_string(currencyPod->Cost.CostAmount) + "個消費してガチャを" +
               std::to_string(currencyPod->MasterLotteryPods.DrawCount) + "回行います";
    }
    SetText(infoText, std::move(info));

    // DateTimeMin stands for no end date, so the whole period object is hidden instead of
    // formatting that value.
    if (lotteryModel.EndAt == DateTimeMin)
        SetActive(purchasePeriodObject, false);
    else
        SetText(purchasePeriodText, PurchaseConfirmationDialog::FormatPeriod(lotteryModel.EndAt, true));

    // All four conditions must hold: a currency pod, no ticket pod, a single draw and the "Daily"
    // limit. A daily single draw that can also be paid with a ticket therefore gets the ordinary
    // buttons.
    const bool oneShot = currencyPod && !itemPod && currencyPod->MasterLotteryPods.DrawCount == 1 &&
                         currencyPod->MasterLotteryPods.LimitedType == "Daily";
    if (oneShot) {
        SetText(payOneShotButtonCostText, std::to_string(currencyPod->Cost.CostAmount));
        SetActive(payOneShotButtonObject, true);
        SetActive(paidCostObject, true);
    } else {
        if (itemPod) SetText(ticketButtonCostText, std::to_string(itemPod->Cost.CostAmount));
        if (currencyPod) SetText(currencyButtonCostText, std::to_string(currencyPod->Cost.CostAmount));
        SetActive(ticketButtonObject, itemPod.has_value());
        SetActive(ticketCostObject, itemPod.has_value());
        SetActive(currencyButtonObject, currencyPod.has_value());
        SetActive(paidCostObject, currencyPod.has_value());
        // A cost in "PS" cannot draw on free stones, so their balance is left out.
        SetActive(freeCostObject, currencyPod && currencyPod->Cost.CostTypeDetail != "PS");
    }

    // With paid 100, free 250 and a cost of 300, a "PS" cost is not covered, while another
    // currency cost is, since 350 is enough. The sum is made in 64 bits so that two large balances
    // cannot overflow.
    IsEnoughTicket = itemPod && ticketNum >= itemPod->Cost.CostAmount;
    if (currencyPod) {
        const std::int64_t cost = currencyPod->Cost.CostAmount;
        IsEnoughStone = IsPaidCost() ? paidStoneNum >= cost : static_cast<std::int64_t>(paidStoneNum) + freeStoneNum >= cost;
    }

    // The ticket part waits for its icons, so the dialog is checked again before the currency part
    // is filled. The fade-in comes last, which keeps half-filled texts from being shown.
    if (itemPod) {
        co_await FillTicketPart(ticketNum);
        if (!self) co_return;
        if (self->currencyPod) self->FillCurrencyPart(paidStoneNum, freeStoneNum);
    } else if (currencyPod) {
        FillCurrencyPart(paidStoneNum, freeStoneNum);
    }
    co_await UI::DialogParts::Fade(self->fader, true);
}

// Needs itemPod to be set. The barrier lives in the coroutine frame, so it is held across both
// icon loads and released at every exit, including the early ones.
Task<> GachaSelectDialog::FillTicketPart(std::int32_t ticketNum) {
    Ref<GachaSelectDialog> self(this);
    UI::LoadingBarrierScope barrier(stringTable ? stringTable->GetLocalized(StringTableKey::NowLoading) : std::string());
    // A copy, so the later steps do not depend on the member while the icons load.
    const auto pod = *itemPod;
    if (auto* icon = ticketIcon.get()) co_await icon->SetTicket(pod.Cost.CostTypeDetail);
    if (!self) co_return;
    SetText(self->ticketButtonCountText, std::to_string(pod.MasterLotteryPods.DrawCount));
    if (auto* icon = self->ticketButtonTicketIcon.get()) co_await icon->SetTicket(pod.Cost.CostTypeDetail);
    if (!self) co_return;
    SetText(self->itemPossessionText, std::to_string(ticketNum));
    const std::int64_t remaining = static_cast<std::int64_t>(ticketNum) - pod.Cost.CostAmount;
    // Exactly zero left is printed as a plain 0; only a shortage takes BelowZeroText. Five tickets
    // at a cost of one show 4, while none show the coloured zero instead of -1.
    SetText(self->itemRemainText, remaining < 0 ? std::string(BelowZeroText) : GroupThousands(remaining));
}

// Needs currencyPod to be set, which Show checks before each call. The icon loads are not awaited,
// so the texts are filled without waiting for them.
void GachaSelectDialog::FillCurrencyPart(std::int32_t paidStoneNum, std::int32_t freeStoneNum) {
    for (auto [icon, code] : {std::pair{&freeCurrencyIcon, "FS"}, std::pair{&paidCurrencyIcon, "PS"},
                              std::pair{&payOneShotButtonCurrencyIcon, "PS"}, std::pair{&currencyButtonCurrencyIcon, "TS"}})
        if (auto* i = icon->get()) i->SetCurrency(code).Forget();
    SetText(currencyButtonCountText, std::to_string(currencyPod->MasterLotteryPods.DrawCount));
    const std::int64_t cost = currencyPod->Cost.CostAmount;
    std::int64_t paidAfter = paidStoneNum;
    std::int64_t freeAfter = freeStoneNum;
    if (IsPaidCost()) {
        paidAfter = paidStoneNum - cost;
    } else {
        // Free stones are spent first and paid ones cover the rest. With paid 500, free 200 and a
        // cost of 300, freeAfter is -100 and paidAfter 400. A "PS" cost of 300 would leave paid
        // 200 and free 200.
        freeAfter = freeStoneNum - cost;
        if (freeAfter < 0) paidAfter = paidStoneNum + freeAfter;
    }
    SetText(paidPossessionText, std::to_string(paidStoneNum));
    SetText(paidRemainText, PurchaseConfirmationDialog::RemainText(paidAfter));
    SetText(freePossessionText, std::to_string(freeStoneNum));
    SetText(freeRemainText, PurchaseConfirmationDialog::RemainText(freeAfter));
}

Task<> GachaSelectDialog::Hide() { return UI::DialogParts::Fade(fader, false); }

// Hands over the screen root object found from this component, not just the component's own
// object, as the thing to destroy after the fade.
Task<> GachaSelectDialog::HideAndDestroy() {
    return UI::DialogParts::FadeOutAndDestroy(fader, Ref<Platform::Core::GameObject>(UI::DialogParts::ScreenRootObject(this)));
}

// Going back takes the same route as a press of the close button, so subscribers of
// OnCloseButtonClicked handle both. The scene transition flag is left as the caller set it.
Task<> GachaSelectDialog::OnBack(bool&) {
    UI::DialogParts::RaiseClick(closeButton);
    return {};
}

}  // namespace Orvik

/*
 * Fills the gacha screen's widgets from lottery data that the caller passes in, and exposes clicks
 * as streams. UpdateView creates one page dot per lottery, and SetGachaImage then creates the
 * banners and scrolls to a page using the number of dots. For the lottery on show,
 * UpdateCurrentGachaView resets the panel and shows the draw buttons on offer, still disabled;
 * UpdateDataView must follow, as it applies the player's drawn counts and enables them. The
 * pick-up setters come after the reset too, since it hides what they show.
 */
#include "src/gacha/GachaUIView.h"

#include <algorithm>

#include "platform/localization/LocalizationSettings.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/RectTransform.h"
#include "src/masterdata/CharacterMasterData.h"
#include "src/masterdata/CharacterSkinMasterData.h"
#include "src/masterdata/SkillMasterData.h"
#include "src/shop/purchase/PurchaseConfirmationDialog.h"
#include "src/ui/DialogParts.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

namespace {

// Like the helpers below, this skips an empty ref, so a layout without that widget needs no checks
// at the call sites.
void SetActive(const Ref<GameObject>& go, bool active) {
    if (auto* g = go.get()) g->SetActive(active);
}

void SetText(const Ref<Platform::UI::Text>& text, const std::string& value) {
    if (auto* t = text.get()) t->SetText(value);
}

// Interactable is separate from active: a draw button can be visible and still refuse clicks once
// its limit is used up.
void SetInteractable(const Ref<Platform::UI::Button>& button, bool value) {
    if (auto* b = button.get()) b->SetInteractable(value);
}

// Switches the image's whole node, not just the Image component.
void SetImageActive(const Ref<Platform::UI::Image>& image, bool active) {
    if (auto* i = image.get()) i->gameObject()->SetActive(active);
}

// Replaces a ref to a widget of the original with whatever the clone map gives for it.
template <class T>
void Map(const Platform::Core::CloneMap& map, Ref<T>& ref) {
    ref = map.Map(ref.get());
}

// The key under which a lottery's Image table is read for the current language.
const std::string& LocaleCode() { return Platform::Localization::LocalizationSettings::SelectedLocale().Identifier; }

}  // namespace

// A GachaButton is a plain struct held by value, so the view has to pass the clone map on to each
// of its three buttons.
void GachaUIView::GachaButton::Remap(const Platform::Core::CloneMap& map) {
    Map(map, buttonObject);
    Map(map, button);
    Map(map, limitObject);
    Map(map, limitText);
}

// The list is written out so that pageToggleList and banners are left out and start empty. A new
// authored field must be added both here and, if it is a ref, in RemapReferences; forgotten here,
// it silently takes its default value in each copy. Right after copying, the refs still name the
// original's widgets.
GachaUIView::GachaUIView(const GachaUIView& other)
    : Behaviour(other),
      fader(other.fader),
      pageToggleTemplate(other.pageToggleTemplate),
      pageToggleParent(other.pageToggleParent),
      dateTimeObject(other.dateTimeObject),
      gachaLimitObject(other.gachaLimitObject),
      arrowLeftButtonObject(other.arrowLeftButtonObject),
      arrowRightButtonObject(other.arrowRightButtonObject),
      gachaLimit(other.gachaLimit),
      gachaLimitHelpButton(other.gachaLimitHelpButton),
      oneLotteryButton(other.oneLotteryButton),
      tenLotteryButton(other.tenLotteryButton),
      payLotteryButton(other.payLotteryButton),
      payLotteryButtonCostText(other.payLotteryButtonCostText),
      payLotteryButtonPaidCurrencyIcon(other.payLotteryButtonPaidCurrencyIcon),
      dateTimeText(other.dateTimeText),
      arrowLeftButton(other.arrowLeftButton),
      arrowRightButton(other.arrowRightButton),
      rateButton(other.rateButton),
      detailButton(other.detailButton),
      redeemPossessionText(other.redeemPossessionText),
      tradeButton(other.tradeButton),
      paidPossessionText(other.paidPossessionText),
      freePossessionText(other.freePossessionText),
      paidCurrencyIcon(other.paidCurrencyIcon),
      freeCurrencyIcon(other.freeCurrencyIcon),
      purchaseButton(other.purchaseButton),
      characterShot(other.characterShot),
      killerBackgroundImage(other.killerBackgroundImage),
      survivorBackgroundImage(other.survivorBackgroundImage),
      pickUpObject(other.pickUpObject),
      pickUpChangeButton(other.pickUpChangeButton),
      pickUpCountText(other.pickUpCountText),
      pickUpCurrentCountText(other.pickUpCurrentCountText),
      pickUpCharacterNameText(other.pickUpCharacterNameText),
      pickUpSkinRarity(other.pickUpSkinRarity),
      pickUpSkinNameText(other.pickUpSkinNameText),
      pickUpDescriptionText(other.pickUpDescriptionText),
      specialSkillObject(other.specialSkillObject),
      specialSkillDetailObject(other.specialSkillDetailObject),
      specialSkillIconImage(other.specialSkillIconImage),
      specialSkillNameText(other.specialSkillNameText),
      specialSkillDetailButton(other.specialSkillDetailButton),
      specialSkillDetailCloseButton(other.specialSkillDetailCloseButton),
      specialSkillDetailIconImage(other.specialSkillDetailIconImage),
      specialSkillDetailNameText(other.specialSkillDetailNameText),
      specialSkillDetailDescriptionText(other.specialSkillDetailDescriptionText),
      characterAndSkinDetailObject(other.characterAndSkinDetailObject),
      characterDetailObject(other.characterDetailObject),
      skinDetailObject(other.skinDetailObject),
      bannerTemplate(other.bannerTemplate),
      bannerParent(other.bannerParent),
      bannerScrollbar(other.bannerScrollbar),
      slideTime(other.slideTime) {}

// Second half of cloning: turns the copied refs towards the clone's own widgets. A ref missed here
// would leave the clone driving the original's widget. slideTime is a plain number and needs no
// mapping.
void GachaUIView::RemapReferences(const Platform::Core::CloneMap& map) {
    Map(map, fader);
    Map(map, pageToggleTemplate);
    Map(map, pageToggleParent);
    // The loops go over pointers because a braced list of refs would hold copies, and remapping
    // those would leave the fields unchanged.
    for (auto* go : {&dateTimeObject, &gachaLimitObject, &arrowLeftButtonObject, &arrowRightButtonObject, &pickUpObject,
                     &specialSkillObject, &specialSkillDetailObject, &characterAndSkinDetailObject, &characterDetailObject,
                     &skinDetailObject})
        Map(map, *go);
    Map(map, gachaLimit);
    for (auto* b : {&gachaLimitHelpButton, &arrowLeftButton, &arrowRightButton, &rateButton, &detailButton, &tradeButton, &purchaseButton,
                    &pickUpChangeButton, &specialSkillDetailButton, &specialSkillDetailCloseButton})
        Map(map, *b);
    for (auto* b : {&oneLotteryButton, &tenLotteryButton, &payLotteryButton}) b->Remap(map);
    for (auto* t : {&payLotteryButtonCostText, &dateTimeText, &redeemPossessionText, &paidPossessionText, &freePossessionText,
                    &pickUpCountText, &pickUpCurrentCountText, &pickUpCharacterNameText, &pickUpSkinNameText, &pickUpDescriptionText,
                    &specialSkillNameText, &specialSkillDetailNameText, &specialSkillDetailDescriptionText})
        Map(map, *t);
    for (auto* i : {&payLotteryButtonPaidCurrencyIcon, &paidCurrencyIcon, &freeCurrencyIcon}) Map(map, *i);
    Map(map, characterShot);
    Map(map, killerBackgroundImage);
    Map(map, survivorBackgroundImage);
    Map(map, pickUpSkinRarity);
    Map(map, specialSkillIconImage);
    Map(map, specialSkillDetailIconImage);
    Map(map, bannerTemplate);
    Map(map, bannerParent);
    Map(map, bannerScrollbar);
}

// The two templates serve only as sources for clones and must not appear themselves. Clones are
// therefore switched on explicitly after Instantiate.
void GachaUIView::Awake() {
    if (auto* t = pageToggleTemplate.get()) t->gameObject()->SetActive(false);
    if (auto* t = bannerTemplate.get()) t->gameObject()->SetActive(false);
}

Observable<Unit> GachaUIView::OnArrowLeftButtonClicked() const { return UI::DialogParts::Clicks(arrowLeftButton); }
Observable<Unit> GachaUIView::OnArrowRightButtonClicked() const { return UI::DialogParts::Clicks(arrowRightButton); }
Observable<Unit> GachaUIView::OnOneLotteryButtonClicked() const { return UI::DialogParts::Clicks(oneLotteryButton.button); }
Observable<Unit> GachaUIView::OnTenLotteryButtonClicked() const { return UI::DialogParts::Clicks(tenLotteryButton.button); }
Observable<Unit> GachaUIView::OnPayLotteryButtonClicked() const { return UI::DialogParts::Clicks(payLotteryButton.button); }
// The lineup stream comes from the field named rateButton.
Observable<Unit> GachaUIView::OnLineupButtonClicked() const { return UI::DialogParts::Clicks(rateButton); }
Observable<Unit> GachaUIView::OnTradeButtonClicked() const { return UI::DialogParts::Clicks(tradeButton); }
Observable<Unit> GachaUIView::OnDetailButtonClicked() const { return UI::DialogParts::Clicks(detailButton); }
Observable<Unit> GachaUIView::OnPurchaseButtonClicked() const { return UI::DialogParts::Clicks(purchaseButton); }
Observable<Unit> GachaUIView::OnGachaLimitHelpButtonClicked() const { return UI::DialogParts::Clicks(gachaLimitHelpButton); }
Observable<Unit> GachaUIView::OnPickUpChangeButtonClicked() const { return UI::DialogParts::Clicks(pickUpChangeButton); }
Observable<Unit> GachaUIView::OnSpecialSkillDetailButtonClicked() const { return UI::DialogParts::Clicks(specialSkillDetailButton); }
Observable<Unit> GachaUIView::OnSpecialSkillDetailCloseButtonClicked() const {
    return UI::DialogParts::Clicks(specialSkillDetailCloseButton);
}

// Both return the fade's task, so a caller can wait for the end of the transition.
Task<> GachaUIView::Show() { return UI::DialogParts::Fade(fader, true); }
Task<> GachaUIView::Hide() { return UI::DialogParts::Fade(fader, false); }

void GachaUIView::UpdateView(const std::vector<LotteryModel>& lotteries) { SetGachaPage(static_cast<int>(lotteries.size())); }

// A single page has nothing to turn to, so both arrows are hidden. A count of zero or less adds no
// dots and leaves the arrows as they are. Dots are appended in page order, which UpdatePager
// relies on when it compares positions.
void GachaUIView::SetGachaPage(int count) {
    if (count == 1) {
        SetActive(arrowLeftButtonObject, false);
        SetActive(arrowRightButtonObject, false);
    }
    auto* original = pageToggleTemplate.get();
    if (count <= 0 || !original) return;
    for (int i = 0; i < count; ++i) {
        auto* toggle = Platform::Core::Instantiate(original, pageToggleParent.get());
        toggle->gameObject()->SetActive(true);
        pageToggleList.emplace_back(toggle);
    }
}

// Needs the page dots from UpdateView to exist already, because the closing SlideBanner call takes
// the page count from them; without dots it would go to the start whatever the index.
void GachaUIView::SetGachaImage(const std::vector<LotteryModel>& lotteries, int index) {
    if (auto* original = bannerTemplate.get()) {
        for (const auto& lottery : lotteries) {
            auto* banner = Platform::Core::Instantiate(original, bannerParent.get());
            banner->gameObject()->SetActive(true);
            banners.emplace_back(banner);
            // Loading is started and not awaited, so banners may fill in later and in any order.
            // Each lottery needs an Image entry for the selected locale, since at() does not
            // tolerate a missing key.
            banner->Load(lottery.Image.at(LocaleCode())).Forget();
        }
        // The strip is as wide as its banners, so its scroll position pages through them.
        auto* strip = bannerParent ? bannerParent->gameObject()->GetComponent<Platform::UI::RectTransform>() : nullptr;
        // Width is taken from the template, one cell per lottery: a cell 800 wide and 3 lotteries
        // give a strip of 2400. The strip's height is kept.
        auto* cell = original->gameObject()->GetComponent<Platform::UI::RectTransform>();
        if (strip && cell && !lotteries.empty())
            strip->SetSizeDelta({cell->sizeDelta().x * static_cast<float>(lotteries.size()), strip->sizeDelta().y});
    }
    SlideBanner(index);
}

// Maps a zero-based page to a scroll value from 0 to 1. With 5 pages, page 2 gives 2 / 4 = 0.5 and
// page 4 gives 1.
void GachaUIView::SlideBanner(int pageNum) {
    auto* bar = bannerScrollbar.get();
    if (!bar) return;
    // With one page (or none) there is nowhere to slide: the strip stays at its start.
    const auto pages = static_cast<int>(pageToggleList.size());
    const float target = pages > 1 ? static_cast<float>(pageNum) / static_cast<float>(pages - 1) : 0.0f;
    Ref<Platform::UI::Scrollbar> scrollbar(bar);
    // Ends a slide still running on this scrollbar, so that quick page changes do not leave two
    // tweens pulling at the same value. It works because each tween is given the scrollbar as its
    // target below.
    Platform::Tween::DOTween::Kill(bar);
    Platform::Tween::Tweener::To([scrollbar] { return scrollbar ? scrollbar->value() : 0.0f; },
                                 [scrollbar](float v) {
                                     // The tween can outlive the scrollbar, so both lambdas hold a
                                     // Ref and test it at each step instead of keeping the raw
                                     // pointer.
                                     if (!scrollbar) return false;
                                     scrollbar->SetValue(v);
                                     return true;
                                 },
                                 target, slideTime)
        ->SetTarget(bar);
}

void GachaUIView::UpdateStoneView(std::int64_t redeemStoneNum, std::int64_t paidStoneNum, std::int64_t freeStoneNum) {
    SetText(redeemPossessionText, std::to_string(redeemStoneNum));
    SetText(paidPossessionText, std::to_string(paidStoneNum));
    SetText(freePossessionText, std::to_string(freeStoneNum));
    // The balance icons always show the same currencies, "PS" for paid and "FS" for free; the pay
    // button's icon matches the paid balance.
    if (auto* i = paidCurrencyIcon.get()) i->SetCurrency("PS").Forget();
    if (auto* i = freeCurrencyIcon.get()) i->SetCurrency("FS").Forget();
    if (auto* i = payLotteryButtonPaidCurrencyIcon.get()) i->SetCurrency("PS").Forget();
}

void GachaUIView::UpdateCurrentGachaView(const LotteryModel& lottery, int index, int pickUpCount) {
    // Must come first: SetButtonActivate only switches buttons on, so without the reset the
    // previous lottery's buttons would remain visible.
    ResetGachaView();
    UpdatePager(index);
    SetDateTime(lottery.EndAt);
    SetPickUpCount(pickUpCount);
    SetButtonActivate(lottery.MasterLotteryPods, pickUpCount);
}

// Brings the panel to a neutral state: optional parts hidden, draw buttons hidden and disabled,
// skill detail closed. The pay button's limitObject is not touched, because UpdateButton never
// shows a badge for that button.
void GachaUIView::ResetGachaView() {
    SetActive(dateTimeObject, false);
    for (auto* b : {&payLotteryButton, &oneLotteryButton, &tenLotteryButton}) SetActive(b->buttonObject, false);
    SetActive(oneLotteryButton.limitObject, false);
    SetActive(tenLotteryButton.limitObject, false);
    SetActive(gachaLimitObject, false);
    SetActive(pickUpObject, false);
    SetActive(specialSkillObject, false);
    SetActive(specialSkillDetailObject, false);
    for (auto* b : {&payLotteryButton, &oneLotteryButton, &tenLotteryButton}) SetInteractable(b->button, false);
    SetText(pickUpCurrentCountText, "1");
    // These two settings, with the hidden detail object above, equal the state
    // HideSpecialSkillDetail leaves, so a detail panel left open does not carry over to the next
    // lottery.
    SetInteractable(specialSkillDetailButton, true);
    SetActive(characterAndSkinDetailObject, true);
}

// Sets each dot, not just the new one, so the old page's dot goes off. An index outside the list
// turns them all off.
void GachaUIView::UpdatePager(int index) {
    for (int i = 0; i < static_cast<int>(pageToggleList.size()); ++i)
        if (auto* toggle = pageToggleList[i].get()) toggle->SetIsOn(i == index);
}

// Shares the purchase dialog's formatter, so a change to the format there shows here too.
std::string GachaUIView::FormatEndAt(DateTime endAt) { return PurchaseConfirmationDialog::FormatPeriod(endAt, true); }

void GachaUIView::SetDateTime(DateTime endAt) {
    SetActive(dateTimeObject, true);
    // DateTimeMin stands for a lottery without an end date: the block is hidden and its text left
    // alone.
    if (endAt == DateTimeMin) {
        SetActive(dateTimeObject, false);
        return;
    }
    SetText(dateTimeText, FormatEndAt(endAt));
}

void GachaUIView::SetPickUpCount(int pickUpCount) { SetText(pickUpCountText, std::to_string(pickUpCount)); }

bool GachaUIView::IsDailyPaidOneShotCost(const MasterLotteryPods& pod, const Cost& cost) {
    // The currency belongs to the cost, while draw count and limit belong to the pod, so one pod
    // can have a cost that matches and another that does not.
    return cost.CostTypeDetail == "PS" && pod.DrawCount == 1 && pod.LimitedType == "Daily";
}

// Visibility only; whether a button can be pressed is settled in UpdateButton. The choice is made
// per cost, so a pod without costs shows no button, and neither does a draw count other than 1 or
// 10.
void GachaUIView::SetButtonActivate(const std::vector<MasterLotteryPods>& pods, int pickUpCount) {
    if (pickUpCount > 1) SetActive(pickUpObject, true);
    for (const auto& pod : pods) {
        for (const auto& cost : pod.Costs) {
            // Tested first because such a pod also has DrawCount 1 and would otherwise land on the
            // ordinary one-draw button. For a "Daily" pod of one draw costing 50 "PS", the pay
            // button appears with the text "50".
            if (IsDailyPaidOneShotCost(pod, cost)) {
                SetText(payLotteryButtonCostText, std::to_string(cost.CostAmount));
                SetActive(payLotteryButton.buttonObject, true);
            } else if (pod.DrawCount == 10) {
                SetActive(tenLotteryButton.buttonObject, true);
            } else if (pod.DrawCount == 1) {
                SetActive(oneLotteryButton.buttonObject, true);
            }
        }
    }
}

void GachaUIView::UpdateDataView(const LotteryModel& lottery, const std::vector<GachaLimitData>& guarantees,
                                 const std::optional<SharedModels::UserLottery>& userLottery) {
    // Without guarantees the counter stays hidden, as ResetGachaView left it.
    if (!guarantees.empty()) {
        SetActive(gachaLimitObject, true);
        if (auto* limit = gachaLimit.get()) {
            // The same GachaLimit serves one lottery after another, so it is cleared before the
            // new data goes in.
            limit->Clear();
            limit->SetData(userLottery, guarantees);
        }
    }
    // Runs with or without guarantees, since this is the step that enables the draw buttons.
    SetLimitedData(lottery, userLottery);
}

void GachaUIView::SetLimitedData(const LotteryModel& lottery, const std::optional<SharedModels::UserLottery>& userLottery) {
    // Uses the same tests in the same order as SetButtonActivate, and the two must stay in step: a
    // button shown there but not reached here would remain disabled. A pod with several costs may
    // update one button repeatedly, with the same result, as UpdateButton works from the whole
    // pod.
    for (const auto& pod : lottery.MasterLotteryPods) {
        for (const auto& cost : pod.Costs) {
            if (IsDailyPaidOneShotCost(pod, cost))
                UpdateButton(payLotteryButton, pod, userLottery);
            else if (pod.DrawCount == 10)
                UpdateButton(tenLotteryButton, pod, userLottery);
            else if (pod.DrawCount == 1)
                UpdateButton(oneLotteryButton, pod, userLottery);
        }
    }
}

std::int32_t GachaUIView::DrawnCount(const std::optional<SharedModels::UserLottery>& userLottery, const std::string& lotteryPodId) {
    if (!userLottery) return 0;
    for (const auto& pod : userLottery->LotteryPods)
        if (pod.LotteryPodId == lotteryPodId) return pod.DrawnCount;
    return 0;
}

// Sets one button's badge and whether it can be pressed. The cases run in order: daily paid draw,
// reset due, limited, unlimited. With LimitedCounts 3 and 1 drawn the badge reads "2" and the
// button works; with 3 drawn it reads "0" and the button is disabled.
void GachaUIView::UpdateButton(GachaButton& button, const MasterLotteryPods& pod, const std::optional<SharedModels::UserLottery>& userLottery) {
    // The entry itself is kept, not just its count, because Resettable() is needed as well. It
    // stays null without a record or a matching entry, which then counts as nothing drawn.
    const SharedModels::UserLotteryPod* userPod = nullptr;
    if (userLottery)
        for (const auto& p : userLottery->LotteryPods)
            if (p.LotteryPodId == pod.LotteryPodId) {
                userPod = &p;
                break;
            }
    const bool resetDue = userPod && userPod->Resettable();
    const std::int64_t drawn = userPod ? userPod->DrawnCount : 0;
    const bool paidFirst = std::any_of(pod.Costs.begin(), pod.Costs.end(), [](const Cost& c) { return c.CostTypeDetail == "PS"; });
    auto badge = [&](std::int64_t value) {
        SetActive(button.limitObject, true);
        SetText(button.limitText, std::to_string(value));
    };
    if (paidFirst && pod.DrawCount == 1 && pod.LimitedType == "Daily") {
        // The daily paid draw shows no badge, only an enabled or disabled button. With a limit of
        // 1 and 1 drawn it is disabled, unless a reset is due.
        SetInteractable(button.button, resetDue || pod.LimitedCounts - drawn > 0);
    } else if (resetDue) {
        // When a reset is due the recorded draws no longer count, so the full limit is shown
        // instead of the remainder.
        badge(pod.LimitedCounts);
        SetInteractable(button.button, true);
    } else if (pod.LimitedCounts != 0) {
        const std::int64_t remaining = pod.LimitedCounts - drawn;
        badge(remaining);
        SetInteractable(button.button, remaining > 0);
    } else {
        // LimitedCounts 0 means no limit, so the badge stays hidden from the reset.
        SetInteractable(button.button, true);
    }
}

// The two overloads are alternatives: each shows its own detail block and hides the other's, and
// both write the shared description text, so the latest call decides what is seen.
void GachaUIView::SetPickUpInfo(const MasterData::CharacterSkinMasterData& skin, const std::string& description) {
    if (auto* r = pickUpSkinRarity.get()) r->SetRarity(skin.Rarity()).Forget();
    SetText(pickUpSkinNameText, skin.DisplayName());
    SetActive(characterDetailObject, false);
    SetActive(skinDetailObject, true);
    SetText(pickUpDescriptionText, description);
}

void GachaUIView::SetPickUpInfo(const MasterData::CharacterMasterData& character, const std::string& description) {
    SetText(pickUpCharacterNameText, character.DisplayName());
    SetActive(skinDetailObject, false);
    SetActive(characterDetailObject, true);
    SetText(pickUpDescriptionText, description);
}

void GachaUIView::SetPickUpSkillInfo(const MasterData::SkillMasterData& skill) {
    // The same skill appears in the small summary and in the detail panel, so both icons and both
    // names are set together and opening the detail needs no further data.
    for (auto* icon : {specialSkillIconImage.get(), specialSkillDetailIconImage.get()})
        if (icon) icon->Show(skill.ButtonIcon()).Forget();
    SetText(specialSkillNameText, skill.DisplayName());
    SetText(specialSkillDetailNameText, skill.DisplayName());
    // Takes the description of the first skill level; a skill without levels gets an empty text,
    // which also clears the previous skill's.
    SetText(specialSkillDetailDescriptionText, skill.SkillLevels().empty() ? std::string() : skill.SkillLevels().front().Description());
    SetActive(specialSkillObject, true);
}

void GachaUIView::SetBackgroundImage(MasterData::InGameCharacterRole role) {
    // Any role other than Killer gets the survivor background, so exactly one of the two is
    // chosen.
    const bool killer = role == MasterData::InGameCharacterRole::Killer;
    SetImageActive(killerBackgroundImage, killer);
    SetImageActive(survivorBackgroundImage, !killer);
}

// The detail takes the place of the character and skin block, and its opening button is disabled
// while it is up. HideSpecialSkillDetail undoes all three settings, so a change to one method
// needs its mirror in the other.
void GachaUIView::ShowSpecialSkillDetail() {
    SetInteractable(specialSkillDetailButton, false);
    SetActive(specialSkillDetailObject, true);
    SetActive(characterAndSkinDetailObject, false);
}

void GachaUIView::HideSpecialSkillDetail() {
    SetInteractable(specialSkillDetailButton, true);
    SetActive(specialSkillDetailObject, false);
    SetActive(characterAndSkinDetailObject, true);
}

// Takes a zero-based index and shows it counted from one: index 0 reads "1", the same text the
// reset puts there.
void GachaUIView::SetPickUpCurrentCount(int index) { SetText(pickUpCurrentCountText, std::to_string(index + 1)); }

void GachaUIView::SetLeftButton(bool interactable) { SetInteractable(arrowLeftButton, interactable); }
void GachaUIView::SetRightButton(bool interactable) { SetInteractable(arrowRightButton, interactable); }

}  // namespace Orvik

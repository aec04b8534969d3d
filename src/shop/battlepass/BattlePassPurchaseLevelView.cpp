/*
 * Connects the level purchase dialog's widgets to its callers. SetBattlePassModel gives the slider
 * its range and start; after that, a drag or one of the three step buttons moves the slider, and
 * its single listener feeds onLevelChange, while a purchase click reads the slider afresh. Price
 * and rewards are pushed in through SetPrice and SetRewards, coroutines that check after their
 * wait that the view still exists and the token still stands before they write.
 */
#include "src/shop/battlepass/BattlePassPurchaseLevelView.h"

#include <cmath>

#include "platform/async/WhenAll.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/shop/battlepass/BattlePassRewardListItemIcon.h"
#include "src/ui/CurrencyIcon.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::Ref;

namespace {

// nearbyint follows the current rounding mode, which by default sends ties to the even neighbour:
// 2.5 gives 2 and 3.5 gives 4.
std::int32_t RoundHalfEven(float value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

}  // namespace

// Copies the authored references only. The subject, the icon list and maxLevel start at their
// defaults, so a clone does not share subscribers with its source or destroy the source's icons in
// SetRewards.
BattlePassPurchaseLevelView::BattlePassPurchaseLevelView(const BattlePassPurchaseLevelView& other)
    : Behaviour(other),
      fader(other.fader),
      closeButton(other.closeButton),
      levelSlider(other.levelSlider),
      fromLevelText(other.fromLevelText),
      toLevelText(other.toLevelText),
      priceCurrencyIcon(other.priceCurrencyIcon),
      fromCurrencyText(other.fromCurrencyText),
      toCurrencyText(other.toCurrencyText),
      incrementLevelButton(other.incrementLevelButton),
      decrementLevelButton(other.decrementLevelButton),
      maxLevelButton(other.maxLevelButton),
      purchaseButton(other.purchaseButton),
      rewardContentRoot(other.rewardContentRoot),
      rewardItemTemplate(other.rewardItemTemplate) {}

// A fresh copy still refers to the source's widgets; this swaps each reference for its counterpart
// in the map. A new reference field needs a line here and in the copy constructor.
void BattlePassPurchaseLevelView::RemapReferences(const Platform::Core::CloneMap& map) {
    fader = map.Map(fader.get());
    closeButton = map.Map(closeButton.get());
    levelSlider = map.Map(levelSlider.get());
    fromLevelText = map.Map(fromLevelText.get());
    toLevelText = map.Map(toLevelText.get());
    priceCurrencyIcon = map.Map(priceCurrencyIcon.get());
    fromCurrencyText = map.Map(fromCurrencyText.get());
    toCurrencyText = map.Map(toCurrencyText.get());
    incrementLevelButton = map.Map(incrementLevelButton.get());
    decrementLevelButton = map.Map(decrementLevelButton.get());
    maxLevelButton = map.Map(maxLevelButton.get());
    purchaseButton = map.Map(purchaseButton.get());
    rewardContentRoot = map.Map(rewardContentRoot.get());
    rewardItemTemplate = map.Map(rewardItemTemplate.get());
}

void BattlePassPurchaseLevelView::Awake() {
    if (auto* icon = rewardItemTemplate.get()) icon->gameObject()->SetActive(false);
    // Without a slider the step buttons have nothing to move, so none of the subscriptions below
    // are made.
    auto* slider = levelSlider.get();
    if (!slider) return;
    slider->wholeNumbers = true;
    // The closures hold checked references, not a bare this, because a widget event may come after
    // the view or the slider is gone.
    Ref<BattlePassPurchaseLevelView> self(this);
    slider->onValueChanged.AddListener([self](float value) {
        if (auto* view = self.get()) view->onLevelChange.OnNext(RoundHalfEven(value));
    });
    Ref<Platform::UI::Slider> watched(slider);
    auto step = [watched](float delta) {
        return [watched, delta](const Platform::Reactive::Unit&) {
            // SetValue, unlike the WithoutNotify form in SetBattlePassModel, lets a button step
            // reach the listener above just as a drag does.
            if (auto* s = watched.get()) s->SetValue(s->value() + delta);
        };
    };
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(incrementLevelButton).Subscribe(step(1.0f)), this);
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(decrementLevelButton).Subscribe(step(-1.0f)), this);
    Platform::Reactive::AddTo(UI::DialogParts::Clicks(maxLevelButton).Subscribe([self, watched](const Platform::Reactive::Unit&) {
                                  auto* view = self.get();
                                  // maxLevel is read at the click, so a model set after Awake
                                  // still counts.
                                  if (auto* s = watched.get(); s && view) s->SetValue(view->maxLevel);
                              }),
                              this);
}

// Reads the slider at the click instead of remembering the last onLevelChange value, since
// SetBattlePassModel moves the slider without publishing. A click after the slider is gone yields
// 0.
Platform::Reactive::Observable<std::int32_t> BattlePassPurchaseLevelView::OnPurchase() const {
    Ref<Platform::UI::Slider> slider(levelSlider.get());
    return UI::DialogParts::Clicks(purchaseButton).Select([slider](const Platform::Reactive::Unit&) {
        auto* s = slider.get();
        return s ? RoundHalfEven(s->value()) : 0;
    });
}

Platform::Reactive::Observable<Platform::Reactive::Unit> BattlePassPurchaseLevelView::OnClose() const {
    return UI::DialogParts::Clicks(closeButton);
}

Task<> BattlePassPurchaseLevelView::Show() { return UI::DialogParts::Fade(fader, true); }
Task<> BattlePassPurchaseLevelView::Hide() { return UI::DialogParts::Fade(fader, false); }

// Starts the dialog at the pass's current level. With level 7 of 50 the slider runs from 7 to 50
// and stands at 7, and both level texts read 7.
void BattlePassPurchaseLevelView::SetBattlePassModel(const BattlePassModel& model) {
    maxLevel = static_cast<float>(model.MaxLevel());
    const auto current = model.Status().Level;
    if (auto* slider = levelSlider.get()) {
        // The limits go in before the value, so that the value is set against the new range and
        // not the previous model's.
        slider->minValue = static_cast<float>(current);
        slider->maxValue = maxLevel;
        slider->SetValueWithoutNotify(static_cast<float>(current));
    }
    if (auto* text = fromLevelText.get()) text->SetText(std::to_string(current));
    // The slider was set silently, so the target text has to be written here.
    SetTargetLevel(current);
}

// Writes the text only; the slider stays where it is.
void BattlePassPurchaseLevelView::SetTargetLevel(std::int32_t level) {
    if (auto* text = toLevelText.get()) text->SetText(std::to_string(level));
}

Task<> BattlePassPurchaseLevelView::SetPrice(std::string currencyType, std::int32_t fromCurrency, std::int32_t toCurrency,
                                             Platform::Async::CancellationToken token) {
    Ref<BattlePassPurchaseLevelView> self(this);
    if (auto* icon = priceCurrencyIcon.get()) co_await icon->SetCurrency(std::move(currencyType));
    // self is tested first because the view may have been destroyed during the wait, and the lines
    // below touch its fields.
    if (!self || token.IsCancellationRequested()) co_return;
    if (auto* text = fromCurrencyText.get()) text->SetText(std::to_string(fromCurrency));
    if (auto* text = toCurrencyText.get()) text->SetText(std::to_string(toCurrency));
    // Widened before subtracting: 2,000,000,000 down to -2,000,000,000 is 4,000,000,000, too large
    // for 32 bits.
    const std::int64_t spent = static_cast<std::int64_t>(fromCurrency) - toCurrency;
    // Buying needs a real cost and a balance that covers it: 500 to 200 enables the button, 500 to
    // 500 (nothing spent) and 100 to -50 (too little) disable it.
    if (auto* button = purchaseButton.get()) button->SetInteractable(spent >= 1 && toCurrency >= 0);
}

// Removes the old icons at once, fills the new ones side by side and stores them only when all are
// done. A caller starting a new list must cancel the previous call's token, and each reward's
// model must be non-null.
Task<> BattlePassPurchaseLevelView::SetRewards(std::shared_ptr<UI::IStoreCatalogReader> storeRepository,
                                               std::shared_ptr<UI::ICatalogItemModelFactory> storeModelFactory,
                                               std::vector<Reward> allRewards, Platform::Async::CancellationToken token) {
    Ref<BattlePassPurchaseLevelView> self(this);
    for (const auto& ref : items)
        if (auto* icon = ref.get()) Platform::Core::Object::Destroy(icon->gameObject());
    items.clear();
    auto* templ = rewardItemTemplate.get();
    auto* parent = rewardContentRoot.get();
    if (!templ || !parent) co_return;
    std::vector<Ref<BattlePassRewardListItemIcon>> created;
    std::vector<Task<>> filling;
    for (const auto& [item, amount] : allRewards) {
        auto* icon = Platform::Core::Instantiate(templ, parent);
        icon->gameObject()->SetActive(true);
        Ref<BattlePassRewardListItemIcon> watched(icon);
        created.push_back(watched);
        // The lambda captures nothing and takes all it needs as by-value parameters, which live in
        // the coroutine's frame. Captures would belong to the temporary closure, which is gone
        // once this statement ends.
        filling.push_back([](Ref<BattlePassRewardListItemIcon> w, std::shared_ptr<UI::IStoreCatalogReader> store,
                             std::shared_ptr<UI::ICatalogItemModelFactory> factory, std::string id, std::int32_t count) -> Task<> {
            auto* live = w.get();
            if (!live) co_return;
            co_await live->SetCatalogItemId(std::move(store), std::move(factory), std::move(id));
            if (auto* after = w.get()) after->SetAmount(count);
        }(watched, storeRepository, storeModelFactory, item->ItemId(), amount));
    }
    co_await Platform::Async::WhenAll(filling);
    // These icons are not in items yet, so no later SetRewards call would find them; they have to
    // be destroyed here.
    if (!self || token.IsCancellationRequested()) {
        for (const auto& ref : created)
            if (auto* icon = ref.get()) Platform::Core::Object::Destroy(icon->gameObject());
        co_return;
    }
    items = std::move(created);
}

// Gives the icons of the last completed list, skipping destroyed ones. The pointers are not owning
// and should not be kept across a SetRewards call.
std::vector<BattlePassRewardListItemIcon*> BattlePassPurchaseLevelView::Items() const {
    std::vector<BattlePassRewardListItemIcon*> icons;
    for (const auto& ref : items)
        if (auto* icon = ref.get()) icons.push_back(icon);
    return icons;
}

}  // namespace Orvik

/*
 * Fills the result dialog from its injected argument and fades it in. Injection and Start may come
 * in either order: whichever is second calls ShowOnce, which launches Show a single time. Show
 * reads the player's lottery, sets the guarantee counter, rebuilds the icons, sums the crystals
 * and only then fades in. The click streams, the button switches and the hiding methods are left
 * to the caller, and a back press is turned into a click on the close button.
 */
#include "src/gacha/stage/GachaResultDialog.h"

#include <string>

#include "platform/core/Transform.h"
#include "platform/di/DiContainer.h"
#include "src/repositories/UserLotteryRepository.h"
#include "src/ui/DialogParts.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik {

using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

// Copies the authored references only. The argument, repository, made icons, limits and the
// started and shown flags keep their defaults, so a clone waits for its own injection and shows
// itself afresh.
GachaResultDialog::GachaResultDialog(const GachaResultDialog& other)
    : Behaviour(other),
      gachaLimitPlaceholder(other.gachaLimitPlaceholder),
      gachaLimit(other.gachaLimit),
      fader(other.fader),
      resultItemIconTemplate(other.resultItemIconTemplate),
      resultParent(other.resultParent),
      oneLotteryButton(other.oneLotteryButton),
      tenLotteryButton(other.tenLotteryButton),
      closeButton(other.closeButton),
      stoneTextsPlaceholder(other.stoneTextsPlaceholder),
      redeemStoneText(other.redeemStoneText),
      totalStoneText(other.totalStoneText) {}

void GachaResultDialog::RemapReferences(const Platform::Core::CloneMap& map) {
    for (auto* go : {&gachaLimitPlaceholder, &resultParent, &stoneTextsPlaceholder}) *go = map.Map(go->get());
    gachaLimit = map.Map(gachaLimit.get());
    fader = map.Map(fader.get());
    resultItemIconTemplate = map.Map(resultItemIconTemplate.get());
    for (auto* button : {&oneLotteryButton, &tenLotteryButton, &closeButton}) *button = map.Map(button->get());
    for (auto* text : {&redeemStoneText, &totalStoneText}) *text = map.Map(text->get());
}

void GachaResultDialog::Inject(Platform::DI::DiContainer& container) {
    auto given = container.TryResolve<GachaResultDialogArg>();
    // A container without an argument still gives an empty one, so arg is set after any injection
    // and the dialog opens with no items. The repository may stay null, which Show allows for.
    Inject(given ? *given : GachaResultDialogArg{}, container.TryResolve<Repository::UserLotteryRepository>());
}

void GachaResultDialog::Inject(GachaResultDialogArg value, std::shared_ptr<Repository::UserLotteryRepository> repository) {
    arg = std::move(value);
    userLotteryRepository = std::move(repository);
    // Before Start the argument is only stored, and Start shows it. An injection after the first
    // showing replaces the argument but does not refill the dialog.
    if (started) ShowOnce();
}

void GachaResultDialog::Awake() {
    if (resultItemIconTemplate) resultItemIconTemplate->gameObject()->SetActive(false);
}

void GachaResultDialog::Start() {
    started = true;
    if (arg) ShowOnce();
}

void GachaResultDialog::ShowOnce() {
    if (shown) return;
    // Set before Show runs, because Show suspends and the flag must already bar a second automatic
    // start. A direct call to Show is not held back by it.
    shown = true;
    Show(arg->ResultItems).Forget();
}

Observable<Unit> GachaResultDialog::OnOneLotteryButtonClicked() const { return UI::DialogParts::Clicks(oneLotteryButton); }
Observable<Unit> GachaResultDialog::OnTenLotteryButtonClicked() const { return UI::DialogParts::Clicks(tenLotteryButton); }
Observable<Unit> GachaResultDialog::OnCloseButtonClicked() const { return UI::DialogParts::Clicks(closeButton); }

void GachaResultDialog::SetOneLotteryButton(bool isActive) {
    if (oneLotteryButton) oneLotteryButton->gameObject()->SetActive(isActive);
}

void GachaResultDialog::SetTenLotteryButton(bool isActive) {
    if (tenLotteryButton) tenLotteryButton->gameObject()->SetActive(isActive);
}

Task<> GachaResultDialog::Show(std::vector<std::shared_ptr<GachaStage::GachaStageItemModel>> items) {
    // The dialog can be destroyed while the read is awaited; this reference tells so afterwards,
    // before any member is touched again.
    Ref<GachaResultDialog> self(this);
    // Taken as local copies ahead of the await, so an injection in the meantime cannot mix two
    // arguments in one showing.
    const LotteryModel lottery = arg ? arg->LotteryModel : LotteryModel{};
    const std::int32_t totalStone = arg ? arg->TotalStone : 0;
    limits.clear();
    for (const auto& guarantee : lottery.Guarantees) limits.push_back(LimitData{guarantee.Count, guarantee.GuaranteesRarityTypes});
    SharedModels::UserLottery userLottery;
    if (userLotteryRepository) {
        auto read = userLotteryRepository->Get(lottery.LotteryId);
        userLottery = co_await read;
        if (!self) co_return;
    }
    if (!limits.empty()) {
        if (gachaLimitPlaceholder) gachaLimitPlaceholder->SetActive(true);
        if (auto* counter = gachaLimit.get()) {
            std::vector<GachaLimitData> data;
            for (const auto& limit : limits) data.emplace_back(limit.Count, limit.GuaranteesType);
            counter->SetData(userLottery, data);
        }
    } else if (gachaLimitPlaceholder) {
        gachaLimitPlaceholder->SetActive(false);
    }

    // Icons of an earlier Show go first, so a repeated call replaces the row instead of adding to
    // it.
    for (auto& made : resultItemList)
        if (auto* go = made ? made->gameObject() : nullptr) Platform::Core::Object::Destroy(go);
    resultItemList.clear();
    // Summed over the non-null items, even when there is no template to make icons from. Items
    // giving 0, 30 and 20 show the text 50 and the crystal group; a sum of 0 hides the group.
    std::int64_t reduceStone = 0;
    for (const auto& item : items) {
        if (!item) continue;
        reduceStone += item->reduceStone();
        if (!resultItemIconTemplate) continue;
        auto* copy = Platform::Core::Instantiate(resultItemIconTemplate->gameObject(), resultParent ? resultParent->transform() : transform(), false);
        // Awake switched the template off, so its copy has to be switched on.
        copy->SetActive(true);
        auto* icon = copy->GetComponent<GachaResultItem>();
        icon->SetItemData(*item);
        // Has to follow SetItemData, which hides the new mark.
        if (item->IsNew()) icon->SetNewImage();
        resultItemList.emplace_back(icon);
    }
    if (stoneTextsPlaceholder) stoneTextsPlaceholder->SetActive(reduceStone > 0);
    if (redeemStoneText) redeemStoneText->SetText(std::to_string(reduceStone));
    if (totalStoneText) totalStoneText->SetText(std::to_string(totalStone));
    auto fade = UI::DialogParts::Fade(fader, true);
    co_await fade;
}

Task<> GachaResultDialog::Hide() { return UI::DialogParts::Fade(fader, false); }

Task<> GachaResultDialog::HideAndDestroy() {
    // The target is the screen's root object rather than this component's own, held by a reference
    // while the fade runs.
    return UI::DialogParts::FadeOutAndDestroy(fader, Ref<GameObject>(UI::DialogParts::ScreenRootObject(this)));
}

Task<> GachaResultDialog::OnBack(bool&) {
    // Leaves the closing to whoever listens to the close button, so back and close take the same
    // path. The task returned is empty and the flag is left untouched.
    UI::DialogParts::RaiseClick(closeButton);
    return {};
}

}  // namespace Orvik

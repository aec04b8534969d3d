/*
 * Turns footer button presses into main scene loads. Inject copies the scene references and the
 * lottery repository out of the container, and Awake ties the view's click streams to them. Home,
 * character and shop load their scene directly, both battle buttons share one flow, and the gacha
 * button first reads the lotteries and shows a notice when none is running. The references are
 * read at the press, so injection has to come before the first press, not before Awake.
 */
#include "src/home/bars/FooterPresenter.h"

#include <vector>

#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "src/app/App.h"
#include "src/app/SceneCollectionInstaller.h"
#include "src/home/bars/FooterInstaller.h"
#include "src/repositories/ILotteryRepository.h"
#include "src/settings/AppSetting.h"
#include "src/ui/LoadingBarrierScope.h"

namespace Orvik::Home {

using Platform::Core::Ref;
using Platform::Reactive::Unit;
using Platform::Scenes::SceneReference;

void FooterPresenter::Inject(Platform::DI::DiContainer& c) {
    homeSceneAssetReference = *c.Resolve<SceneReference>(SceneCollectionInstaller::HomeSceneAssetReferenceId);
    characterTopSceneAssetReference = *c.Resolve<SceneReference>(SceneCollectionInstaller::CharacterTopSceneAssetReferenceId);
    gachaSceneAssetReference = *c.Resolve<SceneReference>(SceneCollectionInstaller::GachaSceneAssetReferenceId);
    shopSceneAssetReference = *c.Resolve<SceneReference>(SceneCollectionInstaller::ShopSceneAssetReferenceId);
    battleTopAssetReference = *c.Resolve<SceneReference>(SceneCollectionInstaller::BattleTopSceneAssetReferenceId);
    lotteryRepository = c.Resolve<Repository::ILotteryRepository>();
    // The dialog is optional: without a binding its reference stays default, while the scene
    // references above are dereferenced straight away and must be bound.
    if (auto dialog = c.TryResolve<Platform::Assets::AssetReference>(FooterInstaller::BattleSelectDialogAssetReferenceId))
        battleSelectDialogAssetReference = *dialog;
}

void FooterPresenter::Awake() {
    auto* view = mainView.get();
    if (!view) return;
    Ref<FooterPresenter> self(this);
    // No guard against repeated presses, nor against the scene already shown: it loads again.
    auto load = [self](SceneReference FooterPresenter::*scene) {
        // The lambda holds a Ref instead of a raw this: a press that comes once the presenter is
        // gone finds null and loads nothing.
        return [self, scene](const Unit&) {
            if (auto* presenter = self.get()) App::LoadMainScene(presenter->*scene).Forget();
        };
    };
    auto battle = [self](const Unit&) {
        if (auto* presenter = self.get()) presenter->GoToBattleTop().Forget();
    };
    Platform::Reactive::AddTo(view->OnHomeButtonClicked().Subscribe(load(&FooterPresenter::homeSceneAssetReference)), this);
    Platform::Reactive::AddTo(view->OnHomeBattleButtonClicked().Subscribe(battle), this);
    Platform::Reactive::AddTo(view->OnBattleButtonClicked().Subscribe(battle), this);
    Platform::Reactive::AddTo(view->OnCharacterButtonClicked().Subscribe(load(&FooterPresenter::characterTopSceneAssetReference)), this);
    Platform::Reactive::AddTo(view->OnGachaButtonClicked().Subscribe([self](const Unit&) {
                                  if (auto* presenter = self.get()) presenter->GotoGacha().Forget();
                              }),
                              this);
    Platform::Reactive::AddTo(view->OnShopButtonClicked().Subscribe(load(&FooterPresenter::shopSceneAssetReference)), this);
}

void FooterPresenter::SetFooterMode(FooterMode mode) {
    if (auto* view = mainView.get()) view->SetFooterMode(mode);
}

// Show and Hide return a finished task, so awaiting them costs no time; the visible fade starts
// from SetFooterMode.
Platform::Async::Task<> FooterPresenter::Show() { return Platform::Async::CompletedTask(); }
Platform::Async::Task<> FooterPresenter::Hide() { return Platform::Async::CompletedTask(); }

bool FooterPresenter::IsRunning(const LotteryModel& lottery, DateTime now, const std::string& tutorialLotteryId) {
    if (lottery.LotteryId == tutorialLotteryId) return false;
    const bool begun = lottery.StartAt == DateTimeMin || lottery.StartAt <= now;
    // With StartAt 10:00 and EndAt 12:00, a lottery runs at 10:00 but not at 12:00; with both at
    // DateTimeMin it runs at any time.
    const bool notEnded = lottery.EndAt == DateTimeMin || now < lottery.EndAt;
    return begun && notEnded;
}

Platform::Async::Task<> FooterPresenter::GoToBattleTop() {
    auto load = App::LoadMainScene(battleTopAssetReference);
    co_await load;
}

Platform::Async::Task<> FooterPresenter::GotoGacha() {
    UI::LoadingBarrierScope barrier("");
    // Copied before the await, and no member is touched after it, so the flow can finish even if
    // the footer is destroyed during the read.
    auto gacha = gachaSceneAssetReference;
    auto read = lotteryRepository->GetAll();
    auto lotteries = co_await read;
    const auto now = UtcNow();
    const auto tutorial = AppSetting::TutorialGachaLotteryId();
    bool running = false;
    // A read without a value counts as an empty list and ends in the notice.
    for (const auto& lottery : lotteries.value_or(std::vector<LotteryModel>{}))
        running = running || IsRunning(lottery, now, tutorial);
    // Neither the load nor the notice is awaited, so the barrier goes as soon as one of them has
    // been started.
    if (running)
        App::LoadMainScene(gacha).Forget();
    else
        App::Require().NotifyInformation(GachaNoticeTitle, GachaNoticeMessage).Forget();
}

}  // namespace Orvik::Home

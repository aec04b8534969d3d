#pragma once
#include <memory>
#include <string>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/scenes/SceneReference.h"
#include "src/app/IFooterPresenter.h"
#include "src/data/DateTime.h"
#include "src/home/bars/FooterView.h"
#include "src/models/LotteryModel.h"
#include "src/ui/IPresenter.h"

namespace Orvik::Repository {
class ILotteryRepository;
}  // namespace Orvik::Repository

namespace Orvik::Home {

// The footer bar's flow: each button switches the main scene, the gacha only while a lottery runs.
class FooterPresenter : public Platform::Core::Behaviour,
                        public Platform::DI::IInjectable,
                        public IFooterPresenter,
                        public UI::IPresenter {
public:
    static constexpr const char* GachaNoticeTitle = "ガチャ";
    static constexpr const char* GachaNoticeMessage = "現在開催中のガチャはありません";

    // Authored.
    Platform::Core::Ref<FooterView> mainView;

    FooterPresenter() = default;
    FooterPresenter(const FooterPresenter& other) : Behaviour(other), mainView(other.mainView) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { mainView = map.Map(mainView.get()); }

    void Inject(Platform::DI::DiContainer& container) override;

    void SetFooterMode(FooterMode mode) override;
    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;

    // Not the tutorial's lottery, and `now` inside its window: from its start (unset: always
    // begun) up to its end, exclusive (unset: never ends).
    const Platform::Assets::AssetReference& BattleSelectDialogAssetReference() const { return battleSelectDialogAssetReference; }

    static bool IsRunning(const LotteryModel& lottery, DateTime now, const std::string& tutorialLotteryId);

protected:
    void Awake() override;

private:
    Platform::Async::Task<> GoToBattleTop();
    Platform::Async::Task<> GotoGacha();

    Platform::Scenes::SceneReference homeSceneAssetReference;
    Platform::Scenes::SceneReference characterTopSceneAssetReference;
    Platform::Scenes::SceneReference gachaSceneAssetReference;
    Platform::Scenes::SceneReference shopSceneAssetReference;
    Platform::Scenes::SceneReference battleTopAssetReference;
    // Held for a dialog that no button opens yet.
    Platform::Assets::AssetReference battleSelectDialogAssetReference;
    std::shared_ptr<Repository::ILotteryRepository> lotteryRepository;
};

}  // namespace Orvik::Home

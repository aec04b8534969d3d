#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/scenes/SceneReference.h"
#include "src/characters/photobooth/PhotoBoothInstaller.h"
#include "src/characters/photobooth/PhotoBoothPosition.h"
#include "src/characters/photobooth/PhotoBoothPresenter.h"
#include "src/data/DateTime.h"
#include "src/data/UserLottery.h"
#include "src/gacha/GachaLimitData.h"
#include "src/gacha/GachaPickUpData.h"
#include "src/gacha/GachaUIArg.h"
#include "src/gacha/GachaUIView.h"
#include "src/gacha/SelectPodData.h"
#include "src/gacha/SwipeCheck.h"
#include "src/models/DropTableModel.h"
#include "src/models/LotteryModel.h"
#include "src/ui/IPresenter.h"

namespace Orvik {
class LotteryService;
class StringTable;
namespace GachaStage {
class GachaStageSceneToken;
class GachaStageSceneTokenFactory;
}  // namespace GachaStage
namespace InAppPurchase {
class InAppPurchaseUIAsyncLazy;
}  // namespace InAppPurchase
namespace MasterData {
class CharacterMasterDataRepository;
class CharacterSkinMasterDataRepository;
class SkillMasterDataRepository;
}  // namespace MasterData
namespace PhotoBooth {
class PhotoBoothPresenter;
}  // namespace PhotoBooth
namespace Repository {
class ILotteryRepository;
class StoreModelFactory;
class TitleDataRepository;
class UserLotteryRepository;
}  // namespace Repository
namespace Tutorial {
class OutGameTutorialContext;
}  // namespace Tutorial
namespace UI {
class WebViewDialogFactory;
}  // namespace UI
}  // namespace Orvik

namespace Orvik {

// The gacha screen's flow: the running lotteries one page at a time, their draw buttons, limits,
// guarantees and balances, the current pick-up in the booth, and the road from a draw button
// through the select dialog and the draw to the stage scene.
class GachaUIPresenter : public Platform::Core::Behaviour, public Platform::DI::IInjectable, public UI::IPresenter {
public:
    enum class ButtonType : std::int32_t { ArrowLeft = 0, ArrowRight = 1, OneLottery = 2, TenLottery = 3, PayLottery = 4, Swipe = 5 };
    struct GachaButtonInfo {
        ButtonType Type = ButtonType::ArrowLeft;
        int SwipeDirection = 0;
    };

    static constexpr const char* ErrorTitle = "エラーが発生しました";
    static constexpr const char* NoResponseMessage = "正常に処理が実行されませんでした。";
    static constexpr const char* PhotoBoothStageId = "Gacha";
    // Values within this many seconds after a taken one are dropped.
    static constexpr double ClickGapSeconds = 0.1;

    // Authored.
    Platform::Core::Ref<GachaUIView> gachaUIView;
    Platform::Assets::AssetReference gachaLineupDialogAssetReference;
    Platform::Core::Ref<SwipeCheck> swipeCheck;

    GachaUIPresenter() = default;
    // A copy takes the authored fields; its services, signals and state are its own.
    GachaUIPresenter(const GachaUIPresenter& other)
        : Behaviour(other),
          IInjectable(other),
          gachaUIView(other.gachaUIView),
          gachaLineupDialogAssetReference(other.gachaLineupDialogAssetReference),
          swipeCheck(other.swipeCheck) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;
    void Inject(Platform::DI::DiContainer& container) override;

    // One signal once start-up has finished, replayed to later subscribers.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnStarted() const { return onStarted; }
    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> TransitionToGachaStage(std::shared_ptr<GachaStage::GachaStageSceneToken> token);
    Platform::Async::Task<> OnTradeButtonClicked();

    // Which lotteries the screen lists outside a tutorial, in page order: running ones (an unset
    // date is open on its side), never the tutorial's, by DisplayOrder, those with something left to
    // draw first. `records` are the player's, read before any filtering.
    static std::vector<LotteryModel> ListedLotteries(const std::vector<LotteryModel>& lotteries,
                                                     const std::vector<SharedModels::UserLottery>& records, DateTime now,
                                                     const std::string& tutorialLotteryId);
    // Whether the lottery has a pod and cost that can still be drawn.
    static bool HasSomethingToDraw(const LotteryModel& lottery, const std::optional<SharedModels::UserLottery>& record);
    // The pick-ups of a lottery in the order they are shown (stable by DisplayOrder).
    static std::vector<GachaPickUpData> PickUpDataOf(const LotteryModel& lottery, const std::string& localeCode);

    // The screen's state, for the scene root and tests.
    const std::vector<LotteryModel>& LotteryModels() const { return lotteryModels; }
    const LotteryModel& CurrentGachaModel() const { return currentGachaModel; }
    int Index() const { return index; }
    int PickUpIndex() const { return pickUpIndex; }
    int NextPickUpIndex() const;
    const std::vector<GachaPickUpData>& GachaPickUpDataList() const { return gachaPickUpDataList; }
    PhotoBooth::PhotoBoothPresenter* CharacterBooth() const { return characterBooth.get(); }
    GachaUIView* View() const { return gachaUIView.get(); }
    // True once start-up found nothing to list and sent the player back.
    bool LeftForNoLottery() const { return leftForNoLottery; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> StartInternal();
    void WireInputs();
    void Dispatch(const GachaButtonInfo& info);
    Platform::Async::Task<> UIViewInitialization();
    Platform::Async::Task<> ConstructLotteryModelList();
    Platform::Async::Task<> LeaveForNoLottery();
    void SetCurrentGachaModel(int i);
    void SetArrowButtons();
    Platform::Async::Task<> GetUserLottery();
    Platform::Async::Task<> ResetCostNum();
    Platform::Async::Task<> Page(int step);
    Platform::Async::Task<> UpdateGachaView();
    Platform::Async::Task<> DrawButton(ButtonType type);
    // True when the draw went through and the stage load started.
    Platform::Async::Task<bool> DrawLotteryAsync(SelectPodData pod);
    Platform::Async::Task<> OnLineupButtonClicked();
    Platform::Async::Task<> ShowGachaLineupDialog(std::vector<LineUps> lineUps, std::map<std::string, DropTableModel> dropTables);
    Platform::Async::Task<> OpenGachaDetail();
    Platform::Async::Task<> OpenGachaLimitHelp();
    Platform::Async::Task<> OpenWebView(std::string url);
    Platform::Async::Task<> OpenInAppPurchaseUI();

    // The pick-up showcase.
    void SetGachaPickUpData();
    Platform::Async::Task<> RefreshPickUps();
    Platform::Async::Task<> SetCharacterInfo(GachaPickUpData data);
    Platform::Async::Task<> ShowCharacter(Platform::Assets::AssetReference bodyTemplateAsset, PhotoBooth::PhotoBoothPosition position,
                                          Platform::Async::CancellationToken token);
    Platform::Async::Task<> ShowKiller(Platform::Assets::AssetReference mortalKillerAssetReference,
                                       Platform::Assets::AssetReference immortalKillerAssetReference, Platform::Async::CancellationToken token,
                                       PhotoBooth::PhotoBoothPosition mortalKiller, PhotoBooth::PhotoBoothPosition immortalKiller);
    Platform::Async::Task<> OnPickUpChangeButtonClicked();
    void RenewPhotoBoothCts();

    std::shared_ptr<Repository::ILotteryRepository> lotteryRepository;
    std::shared_ptr<Repository::UserLotteryRepository> userLotteryRepository;
    std::shared_ptr<GachaStage::GachaStageSceneTokenFactory> gachaStageSceneTokenFactory;
    std::optional<GachaUIArg> arg;
    Platform::Scenes::SceneReference shopSceneAssetReference;
    Platform::Scenes::SceneReference gachaStageSceneAssetReference;
    Platform::Scenes::SceneReference homeSceneAssetReference;
    Platform::Scenes::SceneReference gachaSceneAssetReference;
    std::shared_ptr<UI::WebViewDialogFactory> webViewDialogFactory;
    std::shared_ptr<InAppPurchase::InAppPurchaseUIAsyncLazy> inAppPurchaseUIAsyncLazy;
    std::shared_ptr<PhotoBooth::PhotoBoothInstaller::AsyncFactory> photoBoothFactory;
    Platform::Core::Ref<PhotoBooth::PhotoBoothPresenter> characterBooth;
    std::shared_ptr<MasterData::CharacterSkinMasterDataRepository> characterSkinMasterDataRepository;
    std::shared_ptr<Repository::TitleDataRepository> titleDataRepository;
    std::shared_ptr<LotteryService> lotteryService;
    std::shared_ptr<MasterData::SkillMasterDataRepository> skillMasterDataRepository;
    std::shared_ptr<MasterData::CharacterMasterDataRepository> characterMasterDataRepository;
    Platform::Reactive::Observable<Platform::Reactive::Unit> onCurrencyChanged;
    std::shared_ptr<Repository::StoreModelFactory> storeModelFactory;
    std::shared_ptr<StringTable> stringTable;
    std::shared_ptr<Tutorial::OutGameTutorialContext> outGameTutorialContext;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onStarted;
    std::vector<LotteryModel> lotteryModels;
    LotteryModel currentGachaModel;
    int index = 0;
    int pickUpIndex = 0;
    std::map<std::string, SharedModels::UserLottery> userLotteries;
    std::vector<GachaPickUpData> gachaPickUpDataList;
    std::shared_ptr<Platform::Async::CancellationTokenSource> photoBoothCts;
    std::optional<double> lastTakenInput;
    // Counts pick-up list rebuilds, so a refresh of an older list stops.
    int pickUpGeneration = 0;
    bool leftForNoLottery = false;
};

}  // namespace Orvik

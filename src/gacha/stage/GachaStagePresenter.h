#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/scenes/SceneReference.h"
#include "platform/ui/Button.h"
#include "src/gacha/LotteryService.h"
#include "src/gacha/SelectPodData.h"
#include "src/gacha/stage/GachaStageItemModel.h"
#include "src/gacha/stage/GachaStageUIArg.h"
#include "src/gacha/stage/GachaTimelineState.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik {
struct ApplicationSessionModel;
class GachaOneResultDialogAsyncFactory;
class GachaResultDialog;
class GachaTenResultDialogAsyncFactory;
class StringTable;
namespace Tutorial {
class OutGameTutorialContext;
}  // namespace Tutorial
}  // namespace Orvik

namespace Orvik::GachaStage {

class GachaStageItemCapsulesView;
class GachaStagePickupView;
class GachaStageSceneTokenFactory;
class GachaStageTitleView;
class GachaTimelineDirector;

// Drives the staged draw: the tap to start, the opening staging the token chose with its optional
// reverse turn, one reveal and pose per drawn item, the result timeline and then the result
// dialog, from which the player draws again (this scene anew) or goes back to the gacha screen.
// Tap-skip ends the current step, all-skip (and the back key) the current phase.
class GachaStagePresenter : public Platform::Core::Behaviour,
                            public UI::IPresenter,
                            public UI::IBack,
                            public Platform::DI::IInjectable {
public:
    enum class ButtonType : std::int32_t { OneLottery = 0, TenLottery = 1, Close = 2, CornerClose = 3 };
    static constexpr double ClickGapSeconds = 0.1;

    // Authored.
    Platform::Core::Ref<Platform::UI::Button> startButton;
    Platform::Core::Ref<Platform::UI::Button> tapSkipButton;
    Platform::Core::Ref<Platform::UI::Button> allSkipButton;

    struct Dependencies {
        GachaStageUIArg arg;
        Platform::Core::Ref<GachaStageTitleView> titleView;
        Platform::Core::Ref<GachaStageItemCapsulesView> capsulesView;
        Platform::Core::Ref<GachaStagePickupView> pickupView;
        Platform::Core::Ref<GachaTimelineDirector> timelineDirector;
        Platform::Scenes::SceneReference gachaSceneAssetReference;
        Platform::Scenes::SceneReference gachaStageSceneAssetReference;
        std::shared_ptr<LotteryService> lotteryService;
        std::shared_ptr<GachaStageSceneTokenFactory> gachaStageSceneTokenFactory;
        std::shared_ptr<GachaOneResultDialogAsyncFactory> gachaOneResultDialogAsyncFactory;
        std::shared_ptr<GachaTenResultDialogAsyncFactory> gachaTenResultDialogAsyncFactory;
        std::shared_ptr<ApplicationSessionModel> applicationSessionModel;
        std::shared_ptr<Tutorial::OutGameTutorialContext> outGameTutorialContext;
        std::shared_ptr<StringTable> stringTable;
    };

    GachaStagePresenter();
    GachaStagePresenter(const GachaStagePresenter& other);
    ~GachaStagePresenter() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(Platform::DI::DiContainer& container) override;
    // Starts the show once.
    void Inject(Dependencies dependencies);

    Platform::Async::Task<> Show() override { return {}; }
    Platform::Async::Task<> Hide() override { return {}; }
    // Acts as the all-skip button and keeps the scene.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    static GachaTimelineState GetOpenTimelineState(const GachaStageItemModel& model);
    static GachaTimelineState GetRankUpTimelineState(const GachaStageItemModel& model);

    // Whether a draw from the result dialog asked for this scene anew.
    bool StageRequested() const { return stageRequested; }
    // The result dialog on show, if any.
    GachaResultDialog* CurrentResultDialog() const;

private:
    struct DialogRecord;

    Platform::Async::Task<> StartInternal();
    void ConfigureGamingView();
    Platform::Async::Task<> StartGachaStage();
    Platform::Async::Task<> PlayAnimations();
    Platform::Async::Task<> PlayGamingAnimation(Platform::Async::CancellationToken token);
    Platform::Async::Task<> PlayPickupAnimations(Platform::Async::CancellationToken token);
    Platform::Async::Task<> PlayPickUpAnimations(std::shared_ptr<GachaStageItemModel> model, Platform::Async::CancellationToken token);
    Platform::Async::Task<> PlayAnimation(GachaTimelineState state, Platform::Async::CancellationToken token);
    void PlayResultAnimation();
    Platform::Async::Task<> ConfigurePickupView(std::shared_ptr<GachaStageItemModel> model);
    void CheckGachaResult();
    Platform::Async::Task<> ShowGachaResultDialog(SelectPodData pod);
    Platform::Async::Task<> OnDialogButton(std::shared_ptr<DialogRecord> record, ButtonType type);
    Platform::Async::Task<bool> OnOneLotteryButtonClicked();
    Platform::Async::Task<bool> OnTenLotteryButtonClicked();
    Platform::Async::Task<bool> OnLotteryButtonClicked(std::vector<MasterLotteryPods> pods);
    Platform::Async::Task<> DrawLotteryAsync(SelectPodData pod);
    void TransitToGachaScene(const std::string& lotteryId);
    void TransitionToGachaStage(std::shared_ptr<GachaStageSceneToken> token);
    // The next click counted after the call; ends early once `stop` is set, cancelled when this
    // presenter goes.
    Platform::Async::Task<> NextClick(std::shared_ptr<const int> clicks, std::shared_ptr<const bool> stop);

    void Awake() override;

    std::optional<Dependencies> deps;
    // Clicks of the three controls so far.
    std::shared_ptr<int> startClicks = std::make_shared<int>(0);
    std::shared_ptr<int> tapSkipClicks = std::make_shared<int>(0);
    std::shared_ptr<int> allSkipClicks = std::make_shared<int>(0);
    Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> onInjected{1};
    std::shared_ptr<DialogRecord> currentRecord;
    bool started = false;
    bool stageRequested = false;
};

}  // namespace Orvik::GachaStage

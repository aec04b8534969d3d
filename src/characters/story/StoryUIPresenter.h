#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/characters/StoryUIInstaller.h"
#include "src/characters/story/AdvStoryUIView.h"
#include "src/characters/story/StoryUIArg.h"
#include "src/data/GrantedItemsResponse.h"
#include "src/models/DropTableModel.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik {
class CatalogItemModel;
class RewardConfirmationDialogAsyncFactory;
namespace RemoteAPI {
class ApiCacheController;
class BackendRepairMemoriesAPI;
class BackendUserReadOnlyDataAPI;
}  // namespace RemoteAPI
namespace Repository {
class StoreModelFactory;
}
}  // namespace Orvik

namespace Orvik::Characters {


// The story screen's flow: plays the scenario on the view's engine and, once it has ended, marks
// a first read on the backend, shows the reward granted for it, checks whether the reward holds a
// skin, and returns to the previous scene.
class StoryUIPresenter : public Platform::Core::Behaviour, public Platform::DI::IInjectable, public UI::IPresenter, public UI::IBack {
public:
    static constexpr const char* ReadingText = "読み込み中...";
    // Catalog bundles nest at most this deep for the skin check.
    static constexpr int MaxBundleDepth = 32;

    // Authored: played when the scenario's record names no data.
    Platform::Assets::AssetReference ScenarioDataReference;

    StoryUIPresenter() = default;
    // A copy takes the authored fields; its services and signals are its own.
    StoryUIPresenter(const StoryUIPresenter& other)
        : Behaviour(other), IInjectable(other), ScenarioDataReference(other.ScenarioDataReference) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;
    void Inject(Platform::DI::DiContainer& container) override;

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    // Ends the scenario; the end flow then goes back.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    Platform::Async::Task<> StartInternal();
    Platform::Async::Task<> UIViewInitialization();
    Platform::Async::Task<> StartGame(std::shared_ptr<const CharacterScenarioModel> scenarioModel);
    // Marks the scenario read; none when the backend refused (logged).
    Platform::Async::Task<std::optional<SharedModels::GrantedItemsResponse>> SetReadScenario(std::string scenarioId);
    Platform::Async::Task<> EndScenario(std::shared_ptr<const CharacterScenarioModel> scenarioModel);
    // Sets App.IsReviewRequest when the reward holds a skin; the flag keeps its value otherwise.
    Platform::Async::Task<> CheckReward(std::string rewardId);
    static bool ContainsSkin(const CatalogItemModel& item);
    // The drop tables of the item and of the bundles inside it, each once, in order.
    static void GetDropTables(const CatalogItemModel& item, std::vector<DropTableModel>& list, int depth = 0);

    void OnAutoToggleClicked(bool isOn);
    void OnBacklogToggleClicked(bool isOn);
    void OnSkipToggleClicked(bool isOn);
    void OnHideWindowToggleClicked(bool isOn);
    void OnEndScenario();

    AdvStoryUIView* UIView() const { return uiView.get(); }
    // True once the end flow has finished (the return to the previous scene is asked).
    bool Ended() const { return ended; }

protected:
    void Start() override;

private:
    Platform::Core::Ref<AdvStoryUIView> uiView;
    std::optional<StoryUIArg> arg;
    std::shared_ptr<StoryUIInstaller::AdvStoryUiViewAsyncLazy> advStoryUiViewAsyncLazy;
    std::shared_ptr<RemoteAPI::BackendRepairMemoriesAPI> backendRepairMemoriesAPI;
    std::shared_ptr<RemoteAPI::BackendUserReadOnlyDataAPI> backendUserReadOnlyDataAPI;
    std::shared_ptr<RewardConfirmationDialogAsyncFactory> rewardConfirmationDialogAsyncFactory;
    std::shared_ptr<Repository::StoreModelFactory> storeModelFactory;
    std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onEndScenario;
    bool ended = false;
};

}  // namespace Orvik::Characters

#pragma once
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetReference.h"
#include "platform/assets/RuntimeKey.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/EngineLocal.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/scenes/SceneReference.h"
#include "src/addressable/AssetLoader.h"
#include "src/app/HeaderFooterMode.h"
#include "src/app/HeaderInstaller.h"
#include "src/app/IApp.h"
#include "src/app/ISceneLoadToken.h"
#include "src/app/TransitionType.h"
#include "src/behaviour/SceneObjectUtils.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "src/login/BackendCredential.h"
#include "src/data/OptionSettingModel.h"
#include "src/remoteapi/APIErrorHandlerRegistration.h"
#include "src/remoteapi/IAPIError.h"
#include "src/shop/BattlePassPurchaseLevelToastArg.h"
#include "src/ui/ActiveLoadingBarriers.h"
#include "src/ui/IUIApp.h"
#include "src/utils/TaskQueue.h"

namespace Orvik {

class AdditionalScene;
namespace Authentication {
class CredentialRepository;
}
namespace Repository {
class OptionSettingRepository;
class ReviewStatusRepository;
}
class BackKeyObserver;
class IFooterPresenter;
class IHeaderPresenter;
class StringTable;
class AbstractSceneRoot;
class RequestReviewService;
namespace UI {
class CanvasStacker;
class LoadingBarrier;
class UIRoot;
class ConfirmationDialog;
class NotificationDialog;
}  // namespace UI

// The process-wide application object of the application-context scene: main-scene switching with
// transitions and a back history, the header, footer and back key, dialogs and the loading overlay,
// backend error handling with the reboot, and the remote-asset download front. Most operations are
// static and act on the live instance.
class App final : public UniqueBehaviour<App>,
                  public IApp,
                  public RemoteAPI::IAPIErrorHandler,
                  public UI::IUIApp,
                  public Platform::DI::IInjectable {
public:
    using SceneKey = std::shared_ptr<const Platform::Assets::RuntimeKey>;
    using Template = std::shared_ptr<Platform::Core::GameObject>;

    // One entry of the back history: keys compare as objects.
    struct History {
        SceneKey runtimeKey;
        std::shared_ptr<ISceneLoadToken> token;
        bool operator==(const History& other) const = default;
        History WithToken(std::shared_ptr<ISceneLoadToken> value) const { return History{runtimeKey, std::move(value)}; }
    };

    enum class DownloadAssetsStatus : std::int32_t { NoData = 0, Cancel = 1, Complete = 2 };

    // Set by the start-up; survive reboots. One of each per engine (per client of a process).
    static inline Platform::Core::EngineLocalValue<bool> AuthRequired{false};
    // The credential of a required login; none: the one stored for the title id.
    static inline Platform::Core::EngineLocalValue<std::shared_ptr<Authentication::BackendCredential>> Credential;
    static inline Platform::Core::EngineLocalValue<std::optional<std::string>> OverriddenInitialScene;

    // Authored on the application-context scene.
    Platform::Scenes::SceneReference initialScene;
    Platform::Core::Ref<UI::CanvasStacker> overlayUIStack;
    Platform::Core::Ref<Platform::Core::Transform> modalRoot;
    Platform::Core::Ref<Platform::Core::Transform> uiRoot;
    Platform::Core::Ref<UI::LoadingBarrier> loadingBarrier;
    Platform::Assets::AssetReference notificationDialogTemplate;
    Platform::Assets::AssetReference confirmationDialogTemplate;
    Platform::Assets::AssetReference shaderVariantCollectionAsset;
    std::map<TransitionType, Template> transitionMap;
    std::vector<Platform::Core::Ref<Platform::Core::GameObject>> debugObjects;
    Platform::Assets::AssetReference remoteAssetReadyContext;

    App();
    App(const App&) = delete;
    ~App() override;

    void Inject(Platform::DI::DiContainer& container) override;
    void Initialize(std::shared_ptr<Repository::OptionSettingRepository> optionSettingRepository,
                    std::shared_ptr<HeaderInstaller::AsyncLazy> headerUIAsyncLazy,
                    std::shared_ptr<FooterInstaller::AsyncLazy> footerUIAsyncLazy,
                    std::shared_ptr<AdditionalScene> additionalScene, std::shared_ptr<BackKeyObserver> backKeyObserver,
                    std::shared_ptr<StringTable> stringTable,
                    std::shared_ptr<Repository::ReviewStatusRepository> reviewStatusRepository,
                    std::shared_ptr<RequestReviewService> requestReviewService,
                    std::shared_ptr<Authentication::CredentialRepository> credentialRepository);

    // --- the current scene ---
    static Platform::Reactive::Observable<std::string> OnActiveSceneChanged();
    Platform::Reactive::Observable<Platform::Core::Scene*> OnMainSceneLoaded() const { return onMainSceneLoaded; }
    const std::string& CurrentSceneName() const { return currentSceneName.Value(); }
    Platform::Core::Scene* MainScene() const { return currentMainScene; }
    const std::shared_ptr<Repository::OptionSettingRepository>& OptionSettingRepository() const { return optionSettingRepository; }
    const std::vector<History>& SceneHistory() const { return sceneHistory; }

    // --- display settings ---
    void SetResolution(ResolutionLevel level);
    void SetFrameRate(FrameRateLevel level);
    void SetLodBias(LodBiasLevel level);

    // A new object named after T, under the application object, carrying a new T.
    template <class T>
    static T* Instantiate() {
        auto* go = Platform::Core::GameObject::Create(SceneObjectUtils::TypeName(typeid(T)), Require().transform());
        return go->AddComponent<T>();
    }

    // --- scene switching ---
    static Platform::Async::Task<> LoadMainScene(SceneKey runtimeKey, std::shared_ptr<ISceneLoadToken> token = nullptr);
    static Platform::Async::Task<> LoadMainScene(SceneKey runtimeKey, TransitionType type,
                                                 std::shared_ptr<ISceneLoadToken> token = nullptr);
    // An address: a key of its own, never equal to another call's.
    static Platform::Async::Task<> LoadMainScene(const std::string& address, TransitionType type = TransitionType::Dissolve,
                                                 std::shared_ptr<ISceneLoadToken> token = nullptr);
    static Platform::Async::Task<> LoadMainScene(const Platform::Scenes::SceneReference& sceneReference,
                                                 TransitionType type = TransitionType::Dissolve,
                                                 std::shared_ptr<ISceneLoadToken> token = nullptr);
    static Platform::Async::Task<> LoadMainSceneWithNoTransition(SceneKey runtimeKey, std::shared_ptr<ISceneLoadToken> token = nullptr);
    static Platform::Async::Task<> Transit(std::function<Platform::Async::Task<>()> func);
    static Platform::Async::Task<> Transit(TransitionType type, std::function<Platform::Async::Task<>()> func);
    static void LoadPrevScene();
    void UpdateSceneLoadToken(std::shared_ptr<ISceneLoadToken> token);
    static Platform::Async::Task<> LoadAdditionalScene(const std::string& address);
    static Platform::Async::Task<> LoadAdditionalScene(const Platform::Assets::AssetReference& sceneReference);
    static Platform::Async::Task<> UnloadAdditionalScene(const Platform::Assets::AssetReference& sceneReference);
    bool IsReviewRequest = false;

    // --- dialogs, toasts and the loading overlay ---
    static void DoModal(UI::UIRoot* uiRoot, bool destroyOnSceneChange = true);
    template <class T>
    static Platform::Async::Task<> DoModal(Platform::Assets::AssetReference dialogTemplate, std::function<Platform::Async::Task<>(T*)> func,
                                           bool destroyOnSceneChange = true) {
        return DoModalInternal(dialogTemplate, [func = std::move(func)](Platform::Core::GameObject* go) {
            return func(go->GetComponent<T>());
        }, destroyOnSceneChange);
    }
    // True when confirmed; false when cancelled, or when the dialog went before an answer.
    static Platform::Async::Task<bool> Confirm(std::string title, std::string message);
    Platform::Async::Task<> NotifyInformation(std::string title, std::string message) override;
    Platform::Async::Task<> NotifyError(std::string title, std::string message) override;
    Platform::Async::Task<> NotifyError(std::exception_ptr exception) override;
    // Through the live toaster controller; the wait fails at once when there is none.
    static Platform::Async::Task<> Toast(std::string text, bool tapToClose, Platform::Async::CancellationToken cancellation);
    static Platform::Async::Task<> Toast(Shop::BattlePassPurchaseLevelToastArg arg);
    std::shared_ptr<UI::LoadingBarrierHandle> EnableLoadingBarrier(const std::string& text = "") override;
    void ShowModal(UI::UIRoot* root, bool destroyOnSceneChange) override { DoModal(root, destroyOnSceneChange); }
    void DisableLoadingBarrier(const std::shared_ptr<UI::LoadingBarrierHandle>& handle) override;
    const std::vector<std::shared_ptr<UI::LoadingBarrierHandle>>& ActiveLoadingBarriers() const;

    // --- backend errors and the reboot ---
    void HandleApiError(const RemoteAPI::IAPIError& error) override;
    // Restarts from the boot scene, one restart at a time: a call while one runs joins it. The
    // restart ends once the new application object has started its first scene job. Without a
    // live application object (one that is going counts as gone) nothing happens.
    static void Reboot();
    // Whether a restart runs.
    static bool IsRebooting();
    // The error notices nobody has closed yet, as "title: message", oldest first. A headless run
    // that ends with one open ended on a failure.
    std::vector<std::string> OpenErrorNotices() const;

    // Objects kept across scene loads (battle networks, their factory) that must not outlive the
    // live application object: it destroys them when it goes. Without one, nothing is registered.
    static void EndWithApp(Platform::Core::GameObject* go);

    // --- the remote-asset download front ---
    static Platform::Async::Task<bool> DownloadPreloadAssets();
    static Platform::Async::Task<DownloadAssetsStatus> DownloadAllAssets();
    Platform::Async::Task<> SetRemoteAssetReady();
    Platform::Core::GameObject* RemoteAssetContext() const { return remoteAssetContext.get(); }

    // --- header, footer and back ---
    static Platform::Async::Task<> SetHeaderMode(HeaderMode mode);
    static Platform::Async::Task<> SetFooterMode(FooterMode mode);
    Platform::Async::Task<> EnableFooter();
    void DisableFooter();
    void RaiseHeaderOrder(UI::UIRoot* ui);
    void ResetHeaderOrder();
    Platform::Async::Task<> Back();
    UI::UIRoot* HeaderUIRoot() const { return headerUIRoot.get(); }
    UI::UIRoot* FooterUIRoot() const { return footerUIRoot.get(); }

    // The live instance, or null; std::logic_error from Require when there is none.
    static App* Instance() { return UniqueBehaviour<App>::Instance(); }
    static App& Require();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static Platform::Async::Task<> DoModalInternal(Platform::Assets::AssetReference dialogTemplate,
                                                   std::function<Platform::Async::Task<>(Platform::Core::GameObject*)> func,
                                                   bool destroyOnSceneChange);
    Platform::Async::Task<> NotifyDialog(std::string title, std::string message, bool destroyOnSceneChange);
    Platform::Async::Task<> TrackedErrorNotice(std::string title, std::string message);
    Platform::Async::Task<> StartUp();
    Platform::Async::Task<> LoadMainSceneInternal(SceneKey runtimeKey, std::shared_ptr<ISceneLoadToken> token);
    static Platform::Async::Task<> SceneJob(Platform::Core::Ref<App> self, SceneKey runtimeKey,
                                            std::shared_ptr<ISceneLoadToken> token,
                                            Platform::Async::TaskCompletionSource<> completion,
                                            Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<> UnloadCurrentScene();
    Platform::Async::Task<bool> LoginIfNeed();
    AbstractSceneRoot* FindSceneRoot() const;
    void SetPrevSceneHistory(SceneKey runtimeKey, std::shared_ptr<ISceneLoadToken> token);
    Platform::Async::Task<> RequestReview();
    Platform::Async::Task<> NotifyErrorJob(bool maintenance, std::string kind, std::string message);
    // The debug start's login failed: the title's login notice, then a reboot that tries again.
    Platform::Async::Task<> LoginFailedJob();
    struct Restart;
    static Platform::Async::Task<> RebootSequence(std::shared_ptr<Restart> restart);
    static std::weak_ptr<Restart>& CurrentRestart();
    static Platform::Async::Task<std::pair<bool, DownloadAssetsStatus>> DownloadAssetsInternal(std::string label);
    Platform::Async::Task<> CreateRemoteAssetContext();
    void OnFocusedUIChanged(UI::UIRoot* ui);
    Platform::Async::Task<> CreateHeader();
    Platform::Async::Task<> CreateFooter();
    void ReleaseHeader();
    void ReleaseFooter();
    Platform::Async::Task<> OnBack();
    std::string Text(int key) const;

    // Injected.
    std::shared_ptr<Repository::OptionSettingRepository> optionSettingRepository;
    std::shared_ptr<HeaderInstaller::AsyncLazy> headerUIAsyncLazy;
    std::shared_ptr<FooterInstaller::AsyncLazy> footerUIAsyncLazy;
    std::shared_ptr<AdditionalScene> additionalScene;
    std::shared_ptr<BackKeyObserver> backKeyObserver;
    std::shared_ptr<StringTable> stringTable;
    std::shared_ptr<Repository::ReviewStatusRepository> reviewStatusRepository;
    std::shared_ptr<RequestReviewService> requestReviewService;
    std::shared_ptr<Authentication::CredentialRepository> credentialRepository;

    // Run-time state.
    TaskQueue taskQueue{99, 1};
    TaskQueue errorQueue{99, 1};
    Platform::Reactive::ReactiveProperty<std::string> currentSceneName{std::string()};
    Platform::Reactive::ReplaySubject<Platform::Core::Scene*> onMainSceneLoaded{1};
    Platform::Reactive::ReplaySubject<Platform::Reactive::Unit> onInjected{1};
    Platform::Core::Scene* currentMainScene = nullptr;
    Platform::Core::Ref<UI::UIRoot> mainSceneUIRoot;
    std::vector<History> sceneHistory;
    std::unique_ptr<UI::ActiveLoadingBarriers> activeLoadingBarriers;
    std::vector<int> overriddenHeaderOrders;
    Platform::Core::Ref<UI::UIRoot> headerUIRoot;
    Platform::Core::Ref<UI::UIRoot> footerUIRoot;
    // The bars' presenters, as components (they implement the two interfaces).
    Platform::Core::Ref<Platform::Core::Component> headerPresenter;
    Platform::Core::Ref<Platform::Core::Component> footerPresenter;
    bool backProcessing = false;
    std::shared_ptr<AssetLoader> assetLoader;
    Platform::Core::Ref<Platform::Core::GameObject> remoteAssetContext;
    std::optional<Platform::Async::Task<>> remoteAssetReadyCreation;
    RemoteAPI::APIErrorHandlerRegistration errorHandlerRegistration;
    Platform::Reactive::CompositeDisposable subscriptions;
    std::vector<Platform::Core::Ref<Platform::Core::GameObject>> endWithApp;
    std::map<int, std::string> openErrorNotices;
    int nextErrorNotice = 0;
    bool destroying = false;
};

}  // namespace Orvik

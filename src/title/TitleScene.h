#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/scenes/SceneReference.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/login/BackendCredential.h"

namespace Orvik {
class IPushNotification;
class StringTable;
enum class StringTableKey : std::int32_t;
}  // namespace Orvik
namespace Orvik::Authentication {
class CredentialRepository;
}
namespace Orvik::Repository {
class TitleDataRepository;
class UserAgreementRepository;
class OptionSettingRepository;
class TutorialProgressionRepository;
}  // namespace Orvik::Repository
namespace Orvik::RemoteAPI {
class BackendHeartbeatAPI;
class BackendTitleDataAPI;
}  // namespace Orvik::RemoteAPI
namespace Orvik::UI {
class LoadingBarrierScope;
class UIRoot;
class WebViewDialogFactory;
}  // namespace Orvik::UI

namespace Orvik::Title {

class AccountLinkDialog;
class AccountLinkDialogAsyncLazy;
class AccountLinkService;
class DeleteAccountConfirmAsyncFactory;
class TitleUI;

// The title screen's scene root: wires the screen's four buttons and runs the start road (stored or
// new credential, login, remote content, agreements, preload download, version check, heartbeat,
// push set-up, then the battle tutorial or home), and the screen's other actions (title menu,
// restore, account deletion, data repair, external pages). Main thread only.
class TitleScene : public AbstractSceneRoot {
public:
    using CredentialPtr = std::shared_ptr<Authentication::BackendCredential>;
    using Template = std::shared_ptr<Platform::Core::GameObject>;

    static constexpr const char* UseCustomIdKey = "Debug_UseCustomId";
    static constexpr const char* RemoteAssetLabel = "Remote";

    // Authored.
    Platform::Scenes::SceneReference homeScene;
    Template userAgreementDialogTemplate;
    Template gameBalanceDialogTemplate;
    Template titleMenuDialogTemplate;
    Platform::Core::Ref<TitleUI> titleUI;
    Platform::Core::Ref<UI::UIRoot> titleUIRoot;

    TitleScene() = default;

    // Resolves the fourteen collaborators from the scene's container, then runs the base's start.
    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<Authentication::CredentialRepository> credentialRepository,
                std::shared_ptr<Repository::TitleDataRepository> titleDataRepository,
                std::shared_ptr<Repository::UserAgreementRepository> userAgreementRepository,
                std::shared_ptr<Repository::OptionSettingRepository> optionSettingRepository,
                std::shared_ptr<UI::WebViewDialogFactory> webViewDialogFactory,
                std::shared_ptr<AccountLinkDialogAsyncLazy> accountLinkDialogAsyncLazy,
                std::shared_ptr<AccountLinkService> accountLinkService,
                std::shared_ptr<Repository::TutorialProgressionRepository> tutorialProgressionRepository,
                std::shared_ptr<IPushNotification> pushNotification, std::shared_ptr<StringTable> stringTable,
                std::shared_ptr<Platform::Scenes::SceneReference> battleTutorialSceneAssetReference,
                std::shared_ptr<DeleteAccountConfirmAsyncFactory> deleteAccountConfirmAsyncFactory,
                std::shared_ptr<RemoteAPI::BackendHeartbeatAPI> backendHeartbeatAPI,
                std::shared_ptr<RemoteAPI::BackendTitleDataAPI> backendTitleDataAPI);

    // Each credential the start road creates, as it is stored.
    Platform::Reactive::Observable<CredentialPtr> OnCredentialAdd() const { return onCredentialAdd; }
    bool TrackingAuthorizationRequired() const { return false; }
    // Whether a start road runs now; a press of the start button meanwhile does nothing.
    bool StartRoadRunning() const { return startRoadRunning; }

    // The start road.
    Platform::Async::Task<> StartGame();
    Platform::Async::Task<bool> UserAgreement();
    Platform::Async::Task<bool> GameBalance();
    Platform::Async::Task<bool> UserAgreementDialog();
    Platform::Async::Task<bool> GameBalanceDialog();
    Platform::Async::Task<> GuideToUpdate();
    Platform::Async::Task<bool> TryToStartBattleTutorial();
    bool IsUseCustomId() const;

    // The screen's other actions.
    Platform::Async::Task<bool> TitleMenuDialog();
    Platform::Async::Task<> OpenInformation();
    Platform::Async::Task<> ClearAssetBundleCache();
    Platform::Async::Task<> OpenContact();
    Platform::Async::Task<> AccountReset();
    Platform::Async::Task<> AccountRestore();
    Platform::Async::Task<> OpenTwitter();
    Platform::Async::Task<> ShowTermsOfUse();
    Platform::Async::Task<> ShowPrivacyPolicy();

protected:
    void Awake() override;
    void OnDestroy() override;
    Platform::Async::Task<> Preload() override;
    void SceneReady() override;

private:
    Platform::Async::Task<bool> LogInOrNotify(CredentialPtr credential, UI::LoadingBarrierScope* barrier);
    Platform::Async::Task<bool> AgreedOrReboot(Platform::Async::Task<bool> dialog, const char* declinedMessage);
    // The road up to the scene change; StartGame handles what it throws.
    Platform::Async::Task<> StartGameSteps();
    Platform::Async::Task<> NotifyMaintenance();
    Platform::Async::Task<> ShowWebView(std::string url);
    // A new object from the template under this root, injected from the scene's container.
    Platform::Core::GameObject* InstantiateTemplate(const Template& original);
    std::string Text(StringTableKey key) const;
    void OnStartButtonClicked();

    std::shared_ptr<Authentication::CredentialRepository> credentialRepository;
    std::shared_ptr<Repository::TitleDataRepository> titleDataRepository;
    std::shared_ptr<Repository::UserAgreementRepository> userAgreementRepository;
    std::shared_ptr<Repository::OptionSettingRepository> optionSettingRepository;
    std::shared_ptr<UI::WebViewDialogFactory> webViewDialogFactory;
    std::shared_ptr<AccountLinkDialogAsyncLazy> accountLinkDialogAsyncLazy;
    std::shared_ptr<AccountLinkService> accountLinkService;
    std::shared_ptr<Repository::TutorialProgressionRepository> tutorialProgressionRepository;
    std::shared_ptr<IPushNotification> pushNotification;
    std::shared_ptr<StringTable> stringTable;
    std::shared_ptr<Platform::Scenes::SceneReference> battleTutorialSceneAssetReference;
    std::shared_ptr<DeleteAccountConfirmAsyncFactory> deleteAccountConfirmAsyncFactory;
    std::shared_ptr<RemoteAPI::BackendHeartbeatAPI> backendHeartbeatAPI;
    std::shared_ptr<RemoteAPI::BackendTitleDataAPI> backendTitleDataAPI;

    Platform::Reactive::Subject<CredentialPtr> onCredentialAdd;
    Platform::Core::Ref<AccountLinkDialog> restoreDialog;
    Platform::Reactive::CompositeDisposable subscriptions;
    bool startRoadRunning = false;
};

}  // namespace Orvik::Title

/*
 * Drives the title screen: the start button runs one long sequence of agreements, account
 * creation, login, catalogs, downloads and checks that ends in the tutorial or the home scene, and
 * the other buttons open the menu, web pages, account restore and account deletion. StartGame
 * wraps StartGameSteps and turns its exceptions into a notice, a retry or a reboot, while
 * startRoadRunning keeps a second press out. The scene can be destroyed while a coroutine is
 * suspended, so they hold a reference to it and look at it before going on. Dialog answers are
 * tasks taken from streams before the dialog is shown.
 */
#include "src/title/TitleScene.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "platform/assets/Addressables.h"
#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/device/UrlOpener.h"
#include "platform/di/GameObjectInjection.h"
#include "platform/reactive/Operators.h"
#include "src/addressable/AddressableUtil.h"
#include "src/addressable/AssetDownloadModule.h"
#include "src/addressable/AssetLoadException.h"
#include "src/addressable/AssetLoader.h"
#include "src/addressable/IDTransformer.h"
#include "src/app/App.h"
#include "src/app/AttributionController.h"
#include "src/app/IPushNotification.h"
#include "src/app/SceneCollectionInstaller.h"
#include "src/data/Json.h"
#include "src/data/MaintenanceInfo.h"
#include "src/login/Authentication.h"
#include "src/login/AuthenticationException.h"
#include "src/login/CredentialRepository.h"
#include "src/remoteapi/APIContext.h"
#include "src/remoteapi/APIExceptions.h"
#include "src/remoteapi/BackendHeartbeatAPI.h"
#include "src/remoteapi/BackendTitleDataAPI.h"
#include "src/repositories/EquippedPortableItemIdRepository.h"
#include "src/repositories/OptionSettingRepository.h"
#include "src/repositories/ReleasedScenarioRepository.h"
#include "src/repositories/TitleDataRepository.h"
#include "src/repositories/TutorialProgressionRepository.h"
#include "src/repositories/UserAgreementRepository.h"
#include "src/settings/AppSetting.h"
#include "src/strings/StringTable.h"
#include "src/strings/StringTableKey.h"
#include "src/title/AccountLinkDialog.h"
#include "src/title/AccountLinkDialogAsyncLazy.h"
#include "src/title/AccountLinkService.h"
#include "src/title/DeleteAccountConfirm.h"
#include "src/title/DeleteAccountConfirmAsyncFactory.h"
#include "src/title/GameBalanceDialog.h"
#include "src/title/TitleMenuDialog.h"
#include "src/title/TitleTexts.h"
#include "src/title/TitleUI.h"
#include "src/title/UserAgreementDialog.h"
#include "src/tutorial/BattleTutorialSceneToken.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"
#include "src/ui/WebViewArg.h"
#include "src/ui/WebViewDialogFactory.h"

namespace Orvik::Title {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Unit;
using Authentication::AuthenticationException;
using RemoteAPI::APIContext;
using UI::LoadingBarrierScope;

namespace {

// A missing instance becomes an AuthenticationException, which StartGame answers with an error
// notice and a reboot when it happens on the start road.
Authentication::Authentication& Auth() {
    auto* instance = Authentication::Authentication::Instance();
    if (!instance) throw AuthenticationException("Authentication is not instantiated.");
    return *instance;
}

// The session is read at the moment of the call, so a context meant for a logged-in player has to
// be made after the login.
APIContext CurrentContext() { return APIContext(Auth().CurrentSession()); }

// Returns whether the text could be read, not the value itself. "True" and "FALSE" are accepted
// because the text is lowered first; "1" or " true" returns false and leaves the output untouched.
bool ParseBooleanText(std::string text, bool& value) {
    // The unsigned char parameter is needed because std::tolower has undefined behaviour for
    // negative char values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    // The comma expression stores the value and then returns true for success; the line for
    // "false" also returns true, with the value set to false.
    if (text == "true") return value = true, true;
    if (text == "false") return value = false, true;
    return false;
}

}  // namespace

void TitleScene::Inject(Platform::DI::DiContainer& c) {
    // C++ does not fix the order in which these arguments are evaluated, so no Resolve here may
    // depend on another having run first.
    Inject(c.Resolve<Authentication::CredentialRepository>(), c.Resolve<Repository::TitleDataRepository>(),
           c.Resolve<Repository::UserAgreementRepository>(), c.Resolve<Repository::OptionSettingRepository>(),
           c.Resolve<UI::WebViewDialogFactory>(), c.Resolve<AccountLinkDialogAsyncLazy>(), c.Resolve<AccountLinkService>(),
           c.Resolve<Repository::TutorialProgressionRepository>(), c.Resolve<IPushNotification>(), c.Resolve<StringTable>(),
           c.Resolve<Platform::Scenes::SceneReference>(SceneCollectionInstaller::BattleTutorialSceneAssetReferenceId),
           c.Resolve<DeleteAccountConfirmAsyncFactory>(), c.Resolve<RemoteAPI::BackendHeartbeatAPI>(),
           c.Resolve<RemoteAPI::BackendTitleDataAPI>());
    AbstractSceneRoot::Inject(c);
}

void TitleScene::Inject(std::shared_ptr<Authentication::CredentialRepository> credentialRepository_,
                        std::shared_ptr<Repository::TitleDataRepository> titleDataRepository_,
                        std::shared_ptr<Repository::UserAgreementRepository> userAgreementRepository_,
                        std::shared_ptr<Repository::OptionSettingRepository> optionSettingRepository_,
                        std::shared_ptr<UI::WebViewDialogFactory> webViewDialogFactory_,
                        std::shared_ptr<AccountLinkDialogAsyncLazy> accountLinkDialogAsyncLazy_,
                        std::shared_ptr<AccountLinkService> accountLinkService_,
                        std::shared_ptr<Repository::TutorialProgressionRepository> tutorialProgressionRepository_,
                        std::shared_ptr<IPushNotification> pushNotification_, std::shared_ptr<StringTable> stringTable_,
                        std::shared_ptr<Platform::Scenes::SceneReference> battleTutorialSceneAssetReference_,
                        std::shared_ptr<DeleteAccountConfirmAsyncFactory> deleteAccountConfirmAsyncFactory_,
                        std::shared_ptr<RemoteAPI::BackendHeartbeatAPI> backendHeartbeatAPI_,
                        std::shared_ptr<RemoteAPI::BackendTitleDataAPI> backendTitleDataAPI_) {
    credentialRepository = std::move(credentialRepository_);
    titleDataRepository = std::move(titleDataRepository_);
    userAgreementRepository = std::move(userAgreementRepository_);
    optionSettingRepository = std::move(optionSettingRepository_);
    webViewDialogFactory = std::move(webViewDialogFactory_);
    accountLinkDialogAsyncLazy = std::move(accountLinkDialogAsyncLazy_);
    accountLinkService = std::move(accountLinkService_);
    tutorialProgressionRepository = std::move(tutorialProgressionRepository_);
    pushNotification = std::move(pushNotification_);
    stringTable = std::move(stringTable_);
    battleTutorialSceneAssetReference = std::move(battleTutorialSceneAssetReference_);
    deleteAccountConfirmAsyncFactory = std::move(deleteAccountConfirmAsyncFactory_);
    backendHeartbeatAPI = std::move(backendHeartbeatAPI_);
    backendTitleDataAPI = std::move(backendTitleDataAPI_);
}

void TitleScene::Awake() {
    SetMainUI(titleUIRoot.get());
    auto* ui = titleUI.get();
    // Without a titleUI no button is wired, but the main UI has already been set.
    if (!ui) return;
    // These handlers capture the plain this pointer, which holds only because the subscriptions
    // are disposed in OnDestroy. A handler stored anywhere else would need a reference it can
    // check.
    subscriptions.Add(ui->OnStartButtonClicked().Subscribe([this](Unit) { OnStartButtonClicked(); }));
    subscriptions.Add(ui->OnTwitterButtonClicked().Subscribe([this](Unit) { OpenTwitter().Forget(); }));
    subscriptions.Add(ui->OnAccountLinkButtonClicked().Subscribe([this](Unit) { AccountRestore().Forget(); }));
    subscriptions.Add(ui->OnTitleMenuButtonClicked().Subscribe([this](Unit) { TitleMenuDialog().Forget(); }));
}

// Also ends the subscriptions that the agreement, menu and restore dialogs add later, so none of
// their handlers reaches a destroyed scene.
void TitleScene::OnDestroy() { subscriptions.Dispose(); }

void TitleScene::OnStartButtonClicked() {
    // One road at a time; a road that stopped with the screen still up gives the button back.
    if (startRoadRunning) return;
    // Set before the road starts, so no press can enter while its steps are suspended. It stays
    // set on the ways out that reboot or change scene, and is cleared where the player may try
    // again.
    startRoadRunning = true;
    StartGame().Forget();
}

Task<> TitleScene::Preload() { return Platform::Async::CompletedTask(); }

void TitleScene::SceneReady() {
    if (auto* ui = titleUI.get()) ui->Show().Forget();
}

std::string TitleScene::Text(StringTableKey key) const { return stringTable->GetLocalized(key); }

Platform::Core::GameObject* TitleScene::InstantiateTemplate(const Template& original) {
    // On the start road this reaches StartGame as an ordinary exception: it is logged, shown, and
    // the button works again.
    if (!original) throw std::logic_error("TitleScene: a dialog template is not set");
    auto* go = Platform::Core::Instantiate(original.get(), transform());
    // Injection follows instantiation, so the clone's components cannot count on injected members
    // while they are being created. A scene without a container leaves the clone uninjected.
    if (auto* container = Container()) Platform::DI::InjectGameObject(*container, go);
    return go;
}

bool TitleScene::IsUseCustomId() const {
    bool value = false;
    // An absent key reads as "false". Stored text such as "1" throws instead of falling back,
    // which stops account creation before the request is made.
    if (!ParseBooleanText(Platform::Core::PlayerPrefs::GetString(UseCustomIdKey, "false"), value))
        throw std::invalid_argument(std::string("String was not recognized as a valid Boolean: ") + UseCustomIdKey);
    return value;
}

// --- the start road ---

Task<> TitleScene::StartGame() {
    Ref<TitleScene> self(this);
    enum class Failure { None, Maintenance, Authentication, Answered, Other } failure = Failure::None;
    std::exception_ptr error;
    // C++ does not allow co_await inside a catch handler, so the handlers only record the kind of
    // failure and the notices are awaited after the try.
    try {
        auto steps = StartGameSteps();
        co_await steps;
    } catch (const RemoteAPI::MaintenanceException&) {
        // Handlers are tried in order, so maintenance has to stay ahead of the more general ones
        // to get its own notice.
        failure = Failure::Maintenance;
    } catch (const AuthenticationException&) {
        failure = Failure::Authentication;
        // Keeps the exception alive beyond the handler, because NotifyError needs it after the try
        // has ended.
        error = std::current_exception();
    } catch (const RemoteAPI::ClientAPIException&) {
        // Every context of the road keeps error handling on: the backend layer has already
        // queued its notice and the reboot.
        failure = Failure::Answered;
    } catch (const RemoteAPI::FunctionExecutionAPIException&) {
        // Nothing more is shown for this kind, and the running flag stays set, so the start button
        // remains idle until the reboot.
        failure = Failure::Answered;
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogError(std::string("[TitleScene] The start road failed: ") + e.what());
        failure = Failure::Other;
        error = std::current_exception();
    }
    // A road that returned normally also leaves here: its steps have already cleared the flag,
    // rebooted or begun a scene change themselves.
    if (failure == Failure::None || failure == Failure::Answered || !self) co_return;
    if (failure == Failure::Maintenance) {
        auto notice = NotifyMaintenance();
        co_await notice;
    } else {
        auto notice = App::Require().NotifyError(error);
        co_await notice;
    }
    if (!self) co_return;
    // Only an unexpected failure allows another try on the same screen; maintenance and
    // authentication failures go on to the reboot below.
    if (failure == Failure::Other) {
        // The screen stays up: the next press tries again.
        startRoadRunning = false;
        co_return;
    }
    App::Reboot();
}

Task<> TitleScene::NotifyMaintenance() {
    Ref<TitleScene> self(this);
    APIContext context(Auth().CurrentSession());
    // Asks the API itself rather than titleDataRepository, so the notice shows the maintenance
    // description as the backend gives it now.
    auto pending = backendTitleDataAPI->GetTitleData(context);
    auto titleData = co_await pending;
    if (!self) co_return;
    auto entry = titleData->find("MaintenanceInfo");
    // The entry has to exist: its JSON supplies the body of the notice, while the headline comes
    // from the string table.
    if (entry == titleData->end()) throw std::out_of_range("The title data has no MaintenanceInfo");
    auto info = Json::Parse<SharedModels::MaintenanceInfo>(entry->second);
    auto notice = App::Require().NotifyError(Text(StringTableKey::UnderMaintenance), info.Description);
    co_await notice;
}

// Every await is followed by a look at `self`: a title destroyed meanwhile (a reboot, a scene
// change) does nothing more, except for the steps whose loss would lose data.
Task<> TitleScene::StartGameSteps() {
    Ref<TitleScene> self(this);
    // The stored credential of this title.
    const std::string titleId = AppSetting::BackendTitleId();
    // Null means that no account is stored for this title, and it alone selects the first-start
    // branch below.
    CredentialPtr credential = credentialRepository->Get(titleId);
    // These two flags mean agreed during this run. They later decide whether to ask again and
    // which dates are written to the backend.
    bool termsAgreed = false;
    bool gameBalanceAgreed = false;

    // The first start on this device.
    if (!credential) {
        auto terms = UserAgreement();
        termsAgreed = co_await terms;
        // After a refusal AgreedOrReboot has already shown the notice and rebooted, so there is
        // nothing left to do but leave with the running flag still set.
        if (!termsAgreed || !self) co_return;
        if (auto* attribution = AttributionController::Instance()) attribution->AgreeRegulation();
        auto balance = GameBalance();
        gameBalanceAgreed = co_await balance;
        if (!gameBalanceAgreed || !self) co_return;
        if (auto* attribution = AttributionController::Instance()) attribution->AgreeGameBalanceAdjustment();
        auto confirm = App::Confirm(TitleTexts::NewUserTitle, TitleTexts::NewUserMessage);
        const bool confirmed = co_await confirm;
        if (!self) co_return;
        // Refusing here stores no credential, so the next start comes through this branch again
        // and asks for both agreements anew.
        if (!confirmed) {
            auto notice = App::Require().NotifyInformation(TitleTexts::CancelledTitle, TitleTexts::NewUserCancelledMessage);
            co_await notice;
            if (self) App::Reboot();
            co_return;
        }
        {
            LoadingBarrierScope barrier(Text(StringTableKey::CommunicatingWithServer));
            // The backend account exists once this ends: its credential is stored even when the
            // title has gone meanwhile, or the account would be left without a way back to it.
            auto repository = credentialRepository;
            // The custom id setting is read while the arguments are built, so an unreadable
            // setting throws before any account is requested.
            auto creation = Auth().CreateAccount(titleId, IsUseCustomId());
            credential = co_await creation;
            if (credential) repository->Set(titleId, credential);
            if (!self) co_return;
            // Published after the credential is stored, so a subscriber that reads the repository
            // already finds it there.
            if (credential) onCredentialAdd.OnNext(credential);
        }
        // The overlay's block has ended by now, so it does not cover this notice.
        if (!credential) {
            auto notice = App::Require().NotifyInformation(Text(StringTableKey::Error), Text(StringTableKey::CertificationFailed));
            co_await notice;
            // Without this, OnStartButtonClicked would ignore every further press.
            if (self) startRoadRunning = false;
            co_return;
        }
    }

    // Login, content address and catalogs.
    {
        LoadingBarrierScope barrier(Text(StringTableKey::CommunicatingWithServer));
        // The overlay is lent to the login so that it can be taken down before a failure notice;
        // on success it stays up for the steps below.
        auto login = LogInOrNotify(credential, &barrier);
        if (!co_await login) {
            // The notice has been shown already. A credential created above is stored by now, so
            // the next press skips the first-start branch and only repeats the login.
            if (self) startRoadRunning = false;
            co_return;
        }
        if (!self) co_return;
        auto baseUrl = titleDataRepository->Get("CDNBaseURL");
        const auto remoteBaseUrl = co_await baseUrl;
        if (!self) co_return;
        // A missing address is passed on as an empty one rather than treated as an error. It is
        // set before the catalog update so that the update runs with it.
        IDTransformer::SetRemoteBaseUrl(remoteBaseUrl.value_or(""));
        AssetLoader::DownloadModule().ClearDownloadRequiredCache();
        bool catalogFailed = false;
        try {
            auto update = AddressableUtil::UpdateAddressableCatalogs();
            co_await update;
        } catch (const AssetLoadException&) {
            // Only a load failure leads to the catalog notice and a reboot; any other exception
            // goes up to StartGame.
            catalogFailed = true;
        }
        if (!self) co_return;
        // Taken down by hand, because the notice below is shown inside the same block and would
        // otherwise lie under the overlay.
        barrier.Dispose();
        if (catalogFailed) {
            auto notice = App::Require().NotifyInformation(Text(StringTableKey::Error), TitleTexts::CatalogUpdateFailedMessage);
            co_await notice;
            if (self) App::Reboot();
            co_return;
        }
    }

    // Remote assets may load from here on.
    {
        auto ready = App::Require().SetRemoteAssetReady();
        co_await ready;
    }
    if (!self) co_return;

    // The agreements stored on the backend.
    APIContext consentContext(Auth().CurrentSession());
    // The same context is used again for the agreement write and the heartbeat, so this setting
    // covers those calls too. StartGame catches MaintenanceException and shows its own notice.
    consentContext.MaintenanceHandlingEnabled = false;
    std::optional<UserAgreementModel> storedAgreement;
    {
        LoadingBarrierScope barrier(Text(StringTableKey::CommunicatingWithServer));
        auto pending = userAgreementRepository->Get(consentContext);
        storedAgreement = co_await pending;
    }
    if (!self) co_return;
    // DateTimeMin stands for not agreed, both when the backend has no record and when the record
    // lacks that date.
    const DateTime termsDate = storedAgreement ? storedAgreement->TermsOfUse : DateTimeMin;
    const DateTime gameBalanceDate = storedAgreement ? storedAgreement->GameBalance : DateTimeMin;

    // Asked again only for what is missing and not given in this run.
    if (termsDate == DateTimeMin && !termsAgreed) {
        // A new player who agreed to both above has no stored dates but both flags set, and is not
        // asked twice. A returning player with a terms date but no balance date sees only the
        // balance dialog.
        auto terms = UserAgreement();
        termsAgreed = co_await terms;
        if (!termsAgreed || !self) co_return;
    }
    if (gameBalanceDate == DateTimeMin && !gameBalanceAgreed) {
        auto balance = GameBalance();
        gameBalanceAgreed = co_await balance;
        // As with the terms, a refusal has been answered inside AgreedOrReboot.
        if (!gameBalanceAgreed || !self) co_return;
    }

    // The preload download.
    {
        auto download = App::DownloadPreloadAssets();
        const bool downloaded = co_await download;
        if (!self) co_return;
        if (!downloaded) {
            // No notice is shown here before the reboot.
            App::Reboot();
            co_return;
        }
    }
    if (!self) co_return;

    // Agreements written back, version check, heartbeat, push, then the next scene.
    LoadingBarrierScope barrier(Text(StringTableKey::NowLoading));
    if (termsAgreed || gameBalanceAgreed) {
        // Starts from the stored record so that a date not renewed survives: if only the balance
        // was agreed in this run, the earlier terms date is written back unchanged. With both
        // flags false the write is skipped altogether.
        UserAgreementModel record = storedAgreement.value_or(UserAgreementModel{});
        // Taken once, so two agreements given in the same run carry the same time.
        const DateTime now = UtcNow();
        if (termsAgreed) record.TermsOfUse = now;
        if (gameBalanceAgreed) record.GameBalance = now;
        auto write = userAgreementRepository->Set(consentContext, record);
        co_await write;
        if (!self) co_return;
    }
    if (auto* attribution = AttributionController::Instance()) attribution->CompleteFirstAssetDL();

    {
        auto pending = titleDataRepository->GetSupportedVersions();
        auto versions = co_await pending;
        if (!self) co_return;
        // Missing version data is an error, not permission to go on; StartGame logs it, shows it
        // and allows another try.
        if (!versions) throw std::out_of_range("The title data has no SupportedVersions");
        // Checked before the list, so the list may be absent when the check is switched off.
        if (!versions->VersionCheckIgnored) {
            if (!versions->SupportedVersions) throw std::out_of_range("SupportedVersions has no version list");
            const auto& list = *versions->SupportedVersions;
            // The version must appear in the list exactly; there is no range comparison. With
            // 1.2.0 and 1.3.0 listed, an app at 1.2.1 is sent to the store.
            if (std::find(list.begin(), list.end(), Platform::Core::Application::version()) == list.end()) {
                // This overlay would otherwise last until the function ends and cover the update
                // notice.
                barrier.Dispose();
                auto guide = GuideToUpdate();
                co_await guide;
                co_return;
            }
        }
    }

    {
        auto heartbeat = backendHeartbeatAPI->Heartbeat(consentContext);
        co_await heartbeat;
    }
    if (!self) co_return;
    // Not awaited: the scene change does not depend on push being ready.
    pushNotification->Initialize().Forget();

    auto tutorial = TryToStartBattleTutorial();
    // True means the tutorial scene is already loading, so the home scene must not be loaded as
    // well.
    if (co_await tutorial) co_return;
    if (!self) co_return;
    if (auto* attribution = AttributionController::Instance()) attribution->Login();
    // The running flag is left set, so presses during the transition start nothing.
    App::LoadMainScene(homeScene, TransitionType::Blood).Forget();
}

// Logs in with the credential unless a login exists; a failed login shows the certification
// notice. The overlay goes first: it sits above modal dialogs and would take the notice's taps.
Task<bool> TitleScene::LogInOrNotify(CredentialPtr credential, LoadingBarrierScope* barrier) {
    // An existing login is kept and the given credential is not used, so a second press after a
    // later failure does not log in again.
    if (Auth().LoggedIn()) co_return true;
    // Both texts are fetched before the await because Text reads a member; afterwards the function
    // uses only locals and parameters and so does not depend on the scene still existing.
    const std::string title = Text(StringTableKey::Error);
    const std::string message = Text(StringTableKey::CertificationFailed);
    bool failed = false;
    try {
        auto login = Authentication::Authentication::Login(credential);
        co_await login;
    } catch (...) {
        // Any exception from the login becomes a false result, so StartGame does not see a login
        // error as a failure of the road; the caller decides what happens next.
        failed = true;
    }
    if (!failed) co_return true;
    // AccountReset passes null, since it has no overlay up at that point.
    if (barrier) barrier->Dispose();
    auto notice = App::Require().NotifyInformation(title, message);
    co_await notice;
    co_return false;
}

// A declined agreement ends the road with a notice and a reboot.
Task<bool> TitleScene::AgreedOrReboot(Task<bool> dialog, const char* declinedMessage) {
    Ref<TitleScene> self(this);
    // The dialog is already running when its task arrives here. An exception from it goes on to
    // the caller without the refusal notice.
    bool agreed = co_await dialog;
    // False even if the player agreed, so that callers stop when the scene is gone.
    if (!self) co_return false;
    if (!agreed) {
        auto notice = App::Require().NotifyInformation(TitleTexts::CancelledTitle, declinedMessage);
        co_await notice;
        if (self) App::Reboot();
    }
    // Reached with false as well, after the notice; the caller then leaves without acting again.
    co_return agreed;
}

Task<bool> TitleScene::UserAgreement() { return AgreedOrReboot(UserAgreementDialog(), TitleTexts::TermsCancelledMessage); }

Task<bool> TitleScene::GameBalance() { return AgreedOrReboot(GameBalanceDialog(), TitleTexts::GameBalanceCancelledMessage); }

Task<bool> TitleScene::UserAgreementDialog() {
    auto* go = InstantiateTemplate(userAgreementDialogTemplate);
    // The Title:: prefix is needed because inside this class the plain name finds the member
    // function, not the dialog type.
    auto* dialog = go->GetComponentInChildren<Title::UserAgreementDialog>(true);
    if (!dialog) throw std::logic_error("The terms template has no UserAgreementDialog");
    // The links can be opened while the question is still waiting; these handlers stay in the
    // scene's subscriptions until OnDestroy.
    subscriptions.Add(dialog->OnTermsOfUseButton().Subscribe([this](Unit) { ShowTermsOfUse().Forget(); }));
    subscriptions.Add(dialog->OnPrivacyPolicyButton().Subscribe([this](Unit) { ShowPrivacyPolicy().Forget(); }));
    // Subscribed before it can close, so the answer is not missed; the title's end ends the wait.
    auto answer = dialog->OnClose().FirstAsTask(Platform::Async::GetCancellationTokenOnDestroy(this));
    App::DoModal(go->GetComponent<UI::UIRoot>(), true);
    auto show = dialog->Show();
    co_await show;
    // The answer is awaited only after the fade-in. One given during the fade is held by the task,
    // so it is not lost.
    co_return co_await answer;
}

Task<bool> TitleScene::GameBalanceDialog() {
    auto* go = InstantiateTemplate(gameBalanceDialogTemplate);
    auto* dialog = go->GetComponentInChildren<Title::GameBalanceDialog>(true);
    if (!dialog) throw std::logic_error("The game balance template has no GameBalanceDialog");
    // OnClose also answers late subscribers, so the token matters most here: it ends the wait when
    // the scene is destroyed before the player has answered.
    auto answer = dialog->OnClose().FirstAsTask(Platform::Async::GetCancellationTokenOnDestroy(this));
    App::DoModal(go->GetComponent<UI::UIRoot>(), true);
    auto show = dialog->Show();
    co_await show;
    co_return co_await answer;
}

Task<> TitleScene::GuideToUpdate() {
    Ref<TitleScene> self(this);
    auto notice = App::Require().NotifyInformation(Text(StringTableKey::UpdateRequired), Text(StringTableKey::UpdateRequiredMessage));
    co_await notice;
    if (!self) co_return;
    // The store opens only after the player has closed the notice, and the reboot brings the app
    // back to its beginning behind it.
    Platform::Device::UrlOpener::OpenURL(AppSetting::CurrentProfile()->ExternalUrls().StoreUrl());
    App::Reboot();
}

Task<bool> TitleScene::TryToStartBattleTutorial() {
    Ref<TitleScene> self(this);
    // Needs a finished login, since the context is built from the current session.
    auto pending = tutorialProgressionRepository->Get(CurrentContext());
    auto progression = co_await pending;
    // False covers both a finished tutorial and a destroyed scene; StartGameSteps checks the scene
    // again before loading home.
    if (!self || progression.SurvivorTutorial) co_return false;
    App::LoadMainScene(*battleTutorialSceneAssetReference, TransitionType::Blood,
                       std::make_shared<Tutorial::BattleTutorialSceneToken>(SharedModels::PlayerRole::Survivor))
        .Forget();
    co_return true;
}

// --- the screen's other actions ---

Task<bool> TitleScene::TitleMenuDialog() {
    Ref<TitleScene> self(this);
    const auto credential = credentialRepository->Get(AppSetting::BackendTitleId());
    // A working copy of all the settings, shared with the level handler below. Saving it writes
    // the other options back as they were when the menu opened.
    auto options = std::make_shared<OptionSettingModel>(optionSettingRepository->Get());
    auto* go = InstantiateTemplate(titleMenuDialogTemplate);
    auto* dialog = go->GetComponentInChildren<Title::TitleMenuDialog>(true);
    if (!dialog) throw std::logic_error("The title menu template has no TitleMenuDialog");
    // Before the first account there is no credential, and the dialog shows an empty line.
    dialog->SetPlayerId(credential ? std::optional<std::string>(credential->PlayFabId) : std::nullopt);
    // Done before the subscription to level changes below, so showing the stored level neither
    // applies nor saves it again.
    dialog->SetResolutionLevel(options->ResolutionLevel);
    subscriptions.Add(dialog->OnInformationButton().Subscribe([this](Unit) { OpenInformation().Forget(); }));
    subscriptions.Add(dialog->OnDataRepairButton().Subscribe([this](Unit) { ClearAssetBundleCache().Forget(); }));
    subscriptions.Add(dialog->OnContactButton().Subscribe([this](Unit) { OpenContact().Forget(); }));
    subscriptions.Add(dialog->OnAccountResetButton().Subscribe([this](Unit) { AccountReset().Forget(); }));
    subscriptions.Add(dialog->OnResolutionLevelChanged().Subscribe([this, options](ResolutionLevel level) {
        // The copy is updated first, because the save below writes that copy; the new resolution
        // applies at once, without waiting for the menu to close.
        options->ResolutionLevel = level;
        App::Require().SetResolution(level);
        optionSettingRepository->Set(*options);
    }));
    // Becomes empty once the object is destroyed, which is how the loop below notices that the
    // menu has closed.
    Ref<Platform::Core::GameObject> dialogObject(go);
    App::DoModal(go->GetComponent<UI::UIRoot>(), true);
    auto show = dialog->Show();
    co_await show;
    // Done once the dialog has closed itself.
    while (dialogObject && self) {
        auto frame = Platform::Async::NextFrame();
        // Looks once per frame, since the menu publishes nothing when it closes.
        co_await frame;
    }
    // The result carries no answer; the click handler that opened the menu discards it.
    co_return false;
}

// The address is taken by value so that the coroutine owns it from the start and does not depend
// on the caller's temporary string.
Task<> TitleScene::ShowWebView(std::string url) {
    Ref<TitleScene> self(this);
    UI::WebViewArg arg;
    arg.Url = std::move(url);
    auto creation = webViewDialogFactory->Create(arg);
    auto* root = co_await creation;
    // If the factory gives no root, the request ends without a notice.
    if (!self || !root) co_return;
    App::DoModal(root, true);
}

Task<> TitleScene::ShowTermsOfUse() { return ShowWebView(AppSetting::CurrentProfile()->ExternalUrls().TermsOfUseUrl()); }

Task<> TitleScene::ShowPrivacyPolicy() { return ShowWebView(AppSetting::CurrentProfile()->ExternalUrls().PrivacyPolicyUrl()); }

Task<> TitleScene::OpenInformation() { return ShowWebView(AppSetting::CurrentProfile()->ExternalUrls().InformationOnTitleUrl()); }

Task<> TitleScene::OpenContact() {
    Platform::Device::UrlOpener::OpenURL(AppSetting::CurrentProfile()->ExternalUrls().ContactUrl());
    return Platform::Async::CompletedTask();
}

Task<> TitleScene::OpenTwitter() {
    Platform::Device::UrlOpener::OpenURL(AppSetting::CurrentProfile()->ExternalUrls().TwitterUrl());
    return Platform::Async::CompletedTask();
}

Task<> TitleScene::ClearAssetBundleCache() {
    Ref<TitleScene> self(this);
    auto confirm = App::Confirm(TitleTexts::DataRepairTitle, TitleTexts::DataRepairMessage);
    const bool confirmed = co_await confirm;
    if (!confirmed || !self) co_return;
    // The bundles are unloaded before their cache is cleared, and the reboot then leads back to
    // the start road, whose download step can fetch the data again.
    Platform::Assets::Addressables::UnloadAllAssetBundles(false);
    Platform::Assets::Addressables::ClearDependencyCacheAsync(Platform::Assets::RuntimeKey(RemoteAssetLabel));
    App::Reboot();
}

Task<> TitleScene::AccountRestore() {
    Ref<TitleScene> self(this);
    // Stays up until the function ends, so it covers both the loading of the dialog and its
    // fade-in.
    LoadingBarrierScope barrier("");
    auto pending = accountLinkDialogAsyncLazy->Get();
    auto* root = co_await pending;
    if (!self || !root) co_return;
    auto* dialog = root->GetComponent<AccountLinkDialog>();
    if (!dialog) throw std::logic_error("The account link template has no AccountLinkDialog");
    // Called on every opening, outside the check below, so that a dialog handed out again is put
    // into restore mode as well.
    dialog->BehaveAsRestore();
    // The lazy hands out the live dialog again while it is up: its buttons are wired once, or
    // one click would start one restore per opening.
    if (restoreDialog.get() != dialog) {
        // Remembers which dialog is wired. Opening it again while it lives skips this block, while
        // a new dialog compares unequal and gets its handlers.
        restoreDialog = dialog;
        // The handlers hold the service itself rather than the scene, so a restore in progress
        // does not reach through the scene.
        auto service = accountLinkService;
        subscriptions.Add(dialog->OnSignInWithAppleButtonClicked().Subscribe([service](Unit) { service->RestoreWithApple().Forget(); }));
        subscriptions.Add(dialog->OnSignInWithGoogleButtonClicked().Subscribe([service](Unit) { service->RestoreWithGoogle().Forget(); }));
        subscriptions.Add(
            dialog->OnSignInWithFacebookButtonClicked().Subscribe([service](Unit) { service->RestoreWithFacebook().Forget(); }));
    }
    App::DoModal(root, true);
    auto show = dialog->Show();
    co_await show;
}

Task<> TitleScene::AccountReset() {
    Ref<TitleScene> self(this);
    // Nothing stored: nothing to delete.
    const std::string titleId = AppSetting::BackendTitleId();
    auto credential = credentialRepository->Get(titleId);
    if (!credential) co_return;

    // The account must be logged in to unlink its identities.
    {
        // Returns at once when a login exists, for example after a start road that failed later
        // on. On failure it has already shown its notice.
        auto login = LogInOrNotify(credential, nullptr);
        if (!co_await login) co_return;
    }
    if (!self) co_return;

    // First the confirmation, then the deletion view.
    {
        auto confirm = App::Confirm(Text(StringTableKey::AccountRemoveTitle), Text(StringTableKey::AccountRemoveMessage));
        const bool confirmed = co_await confirm;
        if (!confirmed || !self) co_return;
    }

    // The deletion view: its decide or cancel, first one only. The wait is the stream's, so a view
    // that goes unanswered (a scene change) takes the wait with it.
    Task<bool> decision;
    {
        auto creation = deleteAccountConfirmAsyncFactory->Create();
        auto* root = co_await creation;
        if (!self || !root) co_return;
        auto* view = root->GetComponent<DeleteAccountConfirm>();
        if (!view) throw std::logic_error("The deletion template has no DeleteAccountConfirm");
        // Both buttons become one stream of true for decide and false for cancel, so a single wait
        // covers either.
        auto answers = view->OnDecide().Select([](Unit) { return true; }).Merge(view->OnCancel().Select([](Unit) { return false; }));
        // Taken before the view is shown, so a click during the fade-in still counts. The view
        // closes itself on the same click, and nothing here has to destroy it.
        decision = answers.FirstAsTask(Platform::Async::GetCancellationTokenOnDestroy(this));
        App::DoModal(root, true);
        auto show = view->Show();
        co_await show;
    }
    {
        const bool decided = co_await decision;
        // Cancel leaves both the account and the local data as they were.
        if (!decided || !self) co_return;
    }

    // Local data goes only once every identity was unlinked; once they are, it goes even when the
    // title has gone meanwhile, or the device would keep a credential nothing can sign in to.
    bool unlinkFailed = false;
    {
        LoadingBarrierScope barrier(Text(StringTableKey::AccountRemoving));
        // A local hold on the repository, so that the removal after the await does not go through
        // the scene's members.
        auto repository = credentialRepository;
        try {
            auto unlink = accountLinkService->UnlinkAccount();
            co_await unlink;
        } catch (const AuthenticationException& e) {
            // Only this type leads to the notice below. Any other exception leaves the function
            // before the local data is cleared, so the credential stays.
            Platform::Core::Debug::LogWarning(std::string("[Title] Account deletion stopped: ") + e.what());
            unlinkFailed = true;
        }
        if (!unlinkFailed) {
            // Written under the same title id that StartGameSteps reads, where a null credential
            // leads into the first-start branch.
            repository->Set(titleId, nullptr);
            Repository::EquippedPortableItemIdRepository::Clear();
            Repository::ReleasedScenarioRepository::Clear();
        }
    }
    // Shown after the block so that the overlay is already down. A successful deletion shows no
    // notice here.
    if (unlinkFailed && self) {
        auto notice = App::Require().NotifyInformation(Text(StringTableKey::Error), Text(StringTableKey::CertificationFailed));
        co_await notice;
    }
}

}  // namespace Orvik::Title

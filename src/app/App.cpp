#include "src/app/App.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/async/ComponentCancellation.h"
#include "platform/async/PlayerLoopAwaits.h"
#include "platform/backend/BackendSettings.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/QualitySettings.h"
#include "platform/localization/LocalizationSettings.h"
#include "platform/scenes/RuntimeHooks.h"
#include "platform/scenes/SceneManager.h"
#include "src/addressable/AssetDownloadModule.h"
#include "src/addressable/AssetLoadException.h"
#include "src/addressable/CapacityShortageException.h"
#include "src/app/AbstractSceneRoot.h"
#include "src/app/AdditionalScene.h"
#include "src/app/IFooterPresenter.h"
#include "src/app/IHeaderPresenter.h"
#include "src/behaviour/BackKeyObserver.h"
#include "src/data/Enum.h"
#include "src/device/RequestReviewService.h"
#include "src/login/Authentication.h"
#include "src/login/BackendAuthProviderFactory.h"
#include "src/login/CredentialRepository.h"
#include "src/repositories/OptionSettingRepository.h"
#include "src/repositories/ReviewStatusRepository.h"
#include "src/remoteapi/BackendAPI.h"
#include "src/settings/AppSetting.h"
#include "src/strings/StringTable.h"
#include "src/ui/ToasterController.h"
#include "src/ui/CanvasStacker.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/IBack.h"
#include "src/ui/LoadingBarrier.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/NotificationDialog.h"
#include "src/ui/Transition.h"
#include "src/ui/UIRoot.h"
#include "src/utils/GameScreen.h"

namespace Orvik {

using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;
using Platform::Core::Debug;
using Platform::Core::GameObject;
using Platform::Core::Ref;
using Platform::Core::Scene;
using Platform::Scenes::SceneManager;

namespace {

// A scene root that went before it was ready: its scene job fails with this.
class SceneRootLostException : public std::runtime_error {
public:
    SceneRootLostException() : std::runtime_error("The scene root was destroyed before it was ready") {}
};

// A scene job that will never run: the scene queue was full.
class SceneJobDroppedException : public std::runtime_error {
public:
    SceneJobDroppedException() : std::runtime_error("The scene load was dropped: the scene queue is full") {}
};

// "Orvik::RemoteAPI::ClientAPIError" written with dots.
std::string QualifiedName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

template <class T>
T* FindInChildren(GameObject* root) {
    if (!root) return nullptr;
    for (auto* component : root->GetComponentsInChildren<Platform::Core::Component>(true))
        if (auto* found = dynamic_cast<T*>(component)) return found;
    return nullptr;
}

// The first click of either stream: true for `yes`. Cancelled when `dialog` goes first; the
// waiting flow holds only the task, never what completes it.
Task<bool> FirstClick(Platform::Reactive::Observable<Platform::Reactive::Unit> yes,
                      Platform::Reactive::Observable<Platform::Reactive::Unit> no, Platform::Core::Component* dialog) {
    auto either = yes.Select([](Platform::Reactive::Unit) { return true; }).Merge(no.Select([](Platform::Reactive::Unit) {
        return false;
    }));
    return either.FirstAsTask(Platform::Async::GetCancellationTokenOnDestroy(dialog));
}

}  // namespace

// The restart under way: who asked for it, and whether the new application has taken over. Its
// flow holds it, so an engine's shutdown, which frees the flow, ends it too.
struct App::Restart {
    Ref<App> from;
    bool done = false;
};

App::App() = default;
App::~App() = default;

App& App::Require() {
    auto* app = Instance();
    if (!app) throw std::logic_error("No application object is live");
    return *app;
}

// ---------------------------------------------------------------- injection and life cycle

void App::Inject(Platform::DI::DiContainer& container) {
    Initialize(container.TryResolve<Repository::OptionSettingRepository>(), container.TryResolve<HeaderInstaller::AsyncLazy>(),
               container.TryResolve<FooterInstaller::AsyncLazy>(), container.TryResolve<AdditionalScene>(),
               container.TryResolve<BackKeyObserver>(), container.TryResolve<StringTable>(),
               container.TryResolve<Repository::ReviewStatusRepository>(), container.TryResolve<RequestReviewService>(),
               container.TryResolve<Authentication::CredentialRepository>());
}

void App::Initialize(std::shared_ptr<Repository::OptionSettingRepository> optionSettings,
                     std::shared_ptr<HeaderInstaller::AsyncLazy> headerLazy, std::shared_ptr<FooterInstaller::AsyncLazy> footerLazy,
                     std::shared_ptr<AdditionalScene> additional, std::shared_ptr<BackKeyObserver> backKey,
                     std::shared_ptr<StringTable> strings, std::shared_ptr<Repository::ReviewStatusRepository> reviewStatus,
                     std::shared_ptr<RequestReviewService> requestReview,
                     std::shared_ptr<Authentication::CredentialRepository> credentials) {
    optionSettingRepository = std::move(optionSettings);
    headerUIAsyncLazy = std::move(headerLazy);
    footerUIAsyncLazy = std::move(footerLazy);
    additionalScene = std::move(additional);
    backKeyObserver = std::move(backKey);
    stringTable = std::move(strings);
    reviewStatusRepository = std::move(reviewStatus);
    requestReviewService = std::move(requestReview);
    credentialRepository = std::move(credentials);
    onInjected.OnNext(Platform::Reactive::Unit{});
    onInjected.OnCompleted();
}

void App::Awake() {
    UniqueBehaviour<App>::Awake();
    if (duplicatedInstance) return;
    errorHandlerRegistration = RemoteAPI::BackendAPI::RegisterHandler(*this);
    UI::IUIApp::SetInstance(this);
    activeLoadingBarriers = std::make_unique<UI::ActiveLoadingBarriers>(loadingBarrier.get());

    OptionSettingModel options;
    if (optionSettingRepository) options = optionSettingRepository->Get();
    Platform::Core::Application::SetTargetFrameRate(60);
    Utils::GameScreen::Instance().SetHeight(1080.0f);
    Platform::Backend::BackendSettings::SetTitleId(AppSetting::BackendTitleId());
    using Platform::Core::Screen;
    Screen::SetOrientation(Platform::Core::ScreenOrientation::AutoRotation);
    Screen::autorotateToPortrait = false;
    Screen::autorotateToPortraitUpsideDown = false;
    Screen::autorotateToLandscapeLeft = true;
    Screen::autorotateToLandscapeRight = true;
    Screen::SetSleepTimeout(Screen::NeverSleep);
    SetResolution(options.ResolutionLevel);
    SetFrameRate(options.FrameRateLevel);
    assetLoader = std::make_shared<AssetLoader>();
    for (auto& object : debugObjects)
        if (auto* go = object.get()) go->SetActive(false);
}

void App::Start() {
    Ref<App> self(this);
    subscriptions.Add(onInjected.Subscribe([self](Platform::Reactive::Unit) {
        if (auto* app = self.get()) app->StartUp().Forget();
    }));
    if (auto* stack = overlayUIStack.get())
        subscriptions.Add(stack->OnFocusedUIChanged().Subscribe([self](UI::UIRoot* ui) {
            if (auto* app = self.get()) app->OnFocusedUIChanged(ui);
        }));
    if (backKeyObserver)
        subscriptions.Add(backKeyObserver->OnBackKeyPressed().Subscribe([self](Platform::Reactive::Unit) {
            if (auto* app = self.get()) app->OnBack().Forget();
        }));
}

void App::Update() {
    taskQueue.Update();
    errorQueue.Update();
}

void App::OnDestroy() {
    if (!duplicatedInstance) {
        destroying = true;
        subscriptions.Dispose();
        taskQueue.Dispose();
        errorQueue.Dispose();
        if (assetLoader) assetLoader->Dispose();
        errorHandlerRegistration.Dispose();
        if (UI::IUIApp::Instance() == this) UI::IUIApp::SetInstance(nullptr);
        auto kept = std::move(endWithApp);
        for (auto& object : kept)
            if (auto* go = object.get()) Platform::Core::Object::Destroy(go);
    }
    UniqueBehaviour<App>::OnDestroy();
}

Task<> App::StartUp() {
    Ref<App> self(this);
    auto cancellation = Platform::Async::GetCancellationTokenOnDestroy(this);
    if (shaderVariantCollectionAsset.RuntimeKeyIsValid()) {
        auto loader = assetLoader;
        auto awaited7 = loader->LoadAsync<Platform::Core::Object>(shaderVariantCollectionAsset.GetRuntimeKey());
        auto collection = co_await awaited7;
        if (!self) co_return;
        if (collection) Debug::Log("[App] Shader variants warmed up");
    }
    co_await Platform::Localization::LocalizationSettings::InitializationOperation();
    if (!self) co_return;
    cancellation.ThrowIfCancellationRequested();
    Platform::Localization::LocalizationSettings::SetSelectedLocale("ja");
    SceneKey first = OverriddenInitialScene && !OverriddenInitialScene->empty()
                         ? std::make_shared<const Platform::Assets::RuntimeKey>(*OverriddenInitialScene)
                         : self->initialScene.RuntimeKey();
    auto awaited8 = self->LoadMainSceneInternal(first, nullptr);
    co_await awaited8;
}

// ---------------------------------------------------------------- display settings

void App::SetResolution(ResolutionLevel level) {
    static constexpr float heights[] = {360.0f, 480.0f, 640.0f, 720.0f, 1080.0f};
    auto value = EnumFromNumber<ResolutionLevel>(static_cast<std::int64_t>(level));
    Utils::GameScreen::Instance().SetScaleByHeight(heights[static_cast<int>(value)]);
}

void App::SetFrameRate(FrameRateLevel level) {
    static constexpr int rates[] = {10, 15, 20, 30, 60};
    auto value = EnumFromNumber<FrameRateLevel>(static_cast<std::int64_t>(level));
    Platform::Core::Application::SetTargetFrameRate(rates[static_cast<int>(value)]);
}

void App::SetLodBias(LodBiasLevel level) {
    static constexpr float biases[] = {0.5f, 0.75f, 1.0f};
    auto value = EnumFromNumber<LodBiasLevel>(static_cast<std::int64_t>(level));
    Platform::Core::QualitySettings::SetLodBias(biases[static_cast<int>(value)]);
}

// ---------------------------------------------------------------- scene switching

Platform::Reactive::Observable<std::string> App::OnActiveSceneChanged() { return Require().currentSceneName; }

Task<> App::LoadMainScene(SceneKey runtimeKey, std::shared_ptr<ISceneLoadToken> token) {
    return LoadMainScene(std::move(runtimeKey), TransitionType::Dissolve, std::move(token));
}

Task<> App::LoadMainScene(SceneKey runtimeKey, TransitionType type, std::shared_ptr<ISceneLoadToken> token) {
    return Transit(type, [runtimeKey, token] { return LoadMainSceneWithNoTransition(runtimeKey, token); });
}

Task<> App::LoadMainScene(const std::string& address, TransitionType type, std::shared_ptr<ISceneLoadToken> token) {
    return LoadMainScene(std::make_shared<const Platform::Assets::RuntimeKey>(address), type, std::move(token));
}

Task<> App::LoadMainScene(const Platform::Scenes::SceneReference& sceneReference, TransitionType type,
                          std::shared_ptr<ISceneLoadToken> token) {
    return LoadMainScene(sceneReference.RuntimeKey(), type, std::move(token));
}

Task<> App::LoadMainSceneWithNoTransition(SceneKey runtimeKey, std::shared_ptr<ISceneLoadToken> token) {
    return Require().LoadMainSceneInternal(std::move(runtimeKey), std::move(token));
}

Task<> App::Transit(std::function<Task<>()> func) { return Transit(TransitionType::Dissolve, std::move(func)); }

Task<> App::Transit(TransitionType type, std::function<Task<>()> func) {
    auto* app = Instance();
    Template effect;
    if (app && type != TransitionType::None && SceneManager::IsLoaded(app->currentMainScene)) {
        auto it = app->transitionMap.find(type);
        if (it != app->transitionMap.end()) effect = it->second;
    }
    if (!effect) {
        co_await func();
        co_await Platform::Async::NextFrame();
        co_return;
    }
    auto* go = Platform::Core::Instantiate(effect.get(), app->transform());
    Ref<UI::Transition> transition(go->GetComponent<UI::Transition>());
    if (auto* t = transition.get()) {
        UI::LoadingBarrierScope scope("");
        co_await t->Show();
    }
    try {
        co_await func();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    if (auto* t = transition.get()) co_await t->Hide();
    if (auto* t = transition.get()) Platform::Core::Object::Destroy(t->gameObject());
}

Task<> App::LoadMainSceneInternal(SceneKey runtimeKey, std::shared_ptr<ISceneLoadToken> token) {
    Ref<App> self(this);
    TaskCompletionSource<> completion;
    taskQueue.Enqueue(
        [self, runtimeKey, token, completion](CancellationToken cancellation) {
            return SceneJob(self, runtimeKey, token, completion, cancellation);
        },
        [self, completion] {
            // While the application goes (a reboot) its waiting switches end silently.
            if (auto* app = self.get(); app && !app->destroying) completion.TrySetException(SceneJobDroppedException());
        });
    co_await completion.GetTask();
    if (auto* app = self.get(); app && app->IsReviewRequest) {
        app->IsReviewRequest = false;
        co_await app->RequestReview();
    }
}

Task<> App::SceneJob(Ref<App> self, SceneKey runtimeKey, std::shared_ptr<ISceneLoadToken> token,
                     TaskCompletionSource<> completion, CancellationToken cancellation) {
    try {
        if (!self) co_return;
        // The first job of the application a restart built ends that restart; a reboot it asks
        // for from here on is a new one.
        if (auto restart = CurrentRestart().lock(); restart && restart->from.get() != self.get()) restart->done = true;
        if (auto* stack = self->overlayUIStack.get()) stack->OnSceneChange();
        co_await self->UnloadCurrentScene();
        if (!self) co_return;
        bool loggedIn = co_await self->LoginIfNeed();
        if (!self) co_return;
        if (loggedIn) {
            auto loader = self->assetLoader;
            auto awaited9 = loader->Download(*runtimeKey);
            co_await awaited9;
            if (!self) co_return;
            auto op = SceneManager::LoadSceneAsync(runtimeKey->Text(), {Platform::Scenes::LoadSceneMode::Additive, true, 100});
            Scene* scene = co_await op->GetTask();
            if (!self) co_return;
            self->currentMainScene = scene;
            SceneManager::SetActiveScene(scene);
            auto* root = self->FindSceneRoot();
            if (!root) throw std::runtime_error("No SceneRoot Component found.");
            Ref<AbstractSceneRoot> rootRef(root);
            root->SetToken(token);
            // A root that fails its preparation reports the failure here; one that goes before it
            // is ready ends the wait through its token. Either fails the job.
            auto ready = root->OnSceneReady().FirstAsTask(Platform::Async::GetCancellationTokenOnDestroy(root));
            bool lost = false;
            try {
                co_await ready;
            } catch (const Platform::Async::OperationCanceledException&) {
                lost = true;
            }
            // The application going (a reboot) takes its scene along: the job ends silently.
            if (!self || self->destroying) co_return;
            if (lost || !rootRef) throw SceneRootLostException();
            self->currentSceneName.SetValue(scene->name());
            if (root->HistoryBackEnabled()) self->SetPrevSceneHistory(runtimeKey, token);
            self->mainSceneUIRoot = root->MainUI();
            self->OnFocusedUIChanged(root->MainUI());
            self->onMainSceneLoaded.OnNext(scene);
        }
    } catch (...) {
        // The caller learns of the failure; the queue logs it.
        completion.TrySetException(std::current_exception());
        throw;
    }
    // Cancelled only while the application goes: the caller is then left alone.
    auto awaited10 = Platform::Async::NextFrame(cancellation);
    co_await awaited10;
    completion.TrySetResult();
}

Task<> App::UnloadCurrentScene() {
    Ref<App> self(this);
    if (auto additional = additionalScene) co_await additional->Clear();
    if (!self) co_return;
    if (SceneManager::IsLoaded(currentMainScene)) co_await SceneManager::UnloadSceneAsync(currentMainScene);
    co_await Platform::Scenes::RuntimeHooks::UnloadUnusedAssets();
    Platform::Scenes::RuntimeHooks::Collect();
}

Task<bool> App::LoginIfNeed() {
    if (!AuthRequired) co_return true;
    std::shared_ptr<Authentication::BackendCredential> credential = Credential;
    if (!credential && credentialRepository) credential = credentialRepository->Get(AppSetting::BackendTitleId());
    if (!credential) {
        Debug::Log("No credential stored. Reboot.");
        Reboot();
        co_return false;
    }
    std::string failure;
    try {
        if (credential == Credential && credential->PlayFabId.empty()) {
            // A test account the start-up has just made has no backend account yet: make it, or the
            // login below (which creates none) could never succeed.
            auto provider = Authentication::BackendAuthProviderFactory::CreateFromCredential(credential);
            auto created = provider->Login(credential, true);
            co_await created;
        }
        auto login = Authentication::Authentication::Login(credential);
        co_await login;
    } catch (const Platform::Async::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        // Nothing else would tell of it: the scene never loads and the screen stays blank.
        Debug::LogError("[App] Login failed: " + failure);
        Ref<App> self(this);
        errorQueue.Enqueue([self](CancellationToken) -> Task<> {
            if (auto* app = self.get()) return app->LoginFailedJob();
            return Platform::Async::CompletedTask();
        });
        co_return false;
    }
    auto* authentication = Authentication::Authentication::Instance();
    auto session = authentication ? authentication->CurrentSession() : nullptr;
    Debug::Log("Auto logged-in by " + (session ? session->UserName() : std::string()));
    AuthRequired = false;
    co_return true;
}

AbstractSceneRoot* App::FindSceneRoot() const {
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (auto* found = root->GetComponentInChildren<AbstractSceneRoot>(false); found && found->isActiveAndEnabled())
                return found;
    return nullptr;
}

void App::SetPrevSceneHistory(SceneKey runtimeKey, std::shared_ptr<ISceneLoadToken> token) {
    auto it = std::find_if(sceneHistory.begin(), sceneHistory.end(),
                           [&](const History& entry) { return entry.runtimeKey == runtimeKey; });
    sceneHistory.erase(it, sceneHistory.end());
    sceneHistory.push_back(History{std::move(runtimeKey), std::move(token)});
}

void App::LoadPrevScene() {
    auto& app = Require();
    if (app.sceneHistory.size() <= 1) return;
    app.sceneHistory.pop_back();
    auto entry = app.sceneHistory.back();
    LoadMainScene(entry.runtimeKey, TransitionType::Dissolve, entry.token).Forget();
}

void App::UpdateSceneLoadToken(std::shared_ptr<ISceneLoadToken> token) {
    if (sceneHistory.empty()) throw std::logic_error("UpdateSceneLoadToken: the scene history is empty");
    sceneHistory.back() = sceneHistory.back().WithToken(std::move(token));
}

Task<> App::LoadAdditionalScene(const std::string& address) { return Require().additionalScene->Load(address); }

Task<> App::LoadAdditionalScene(const Platform::Assets::AssetReference& sceneReference) {
    return Require().additionalScene->Load(sceneReference);
}

Task<> App::UnloadAdditionalScene(const Platform::Assets::AssetReference& sceneReference) {
    return Require().additionalScene->Unload(sceneReference);
}

Task<> App::RequestReview() {
    UI::LoadingBarrierScope scope("");
    auto reviews = reviewStatusRepository;
    auto service = requestReviewService;
    if (!reviews || !service) co_return;
    auto* authentication = Authentication::Authentication::Instance();
    RemoteAPI::APIContext context(authentication ? authentication->CurrentSession() : nullptr);
    auto awaited11 = reviews->Get(context);
    auto status = co_await awaited11;
    if (status.IsRequested) co_return;
    auto awaited12 = Platform::Async::Delay(1.0);
    co_await awaited12;
    co_await service->RequestReview();
    auto awaited13 = reviews->Set(context, ReviewStatusModel{true});
    co_await awaited13;
}

// ---------------------------------------------------------------- dialogs, toasts and the overlay

void App::DoModal(UI::UIRoot* uiRoot, bool destroyOnSceneChange) {
    auto& app = Require();
    if (auto* parent = app.modalRoot.get()) uiRoot->transform()->SetParent(parent, false);
    app.overlayUIStack->SetModal(uiRoot, destroyOnSceneChange);
}

Task<> App::DoModalInternal(Platform::Assets::AssetReference dialogTemplate, std::function<Task<>(GameObject*)> func,
                            bool destroyOnSceneChange) {
    Ref<App> self(&Require());
    auto loader = self->assetLoader;
    auto awaited14 = self->overlayUIStack->Create(*loader, dialogTemplate, destroyOnSceneChange);
    GameObject* instance = co_await awaited14;
    Ref<GameObject> dialog(instance);
    if (!dialog) co_return;
    if (auto* app = self.get(); app && app->modalRoot) instance->transform()->SetParent(app->modalRoot.get(), false);

    // The dialog's flow ends, or the dialog goes (a scene change): whichever comes first ends the wait.
    TaskCompletionSource<> finished;
    int watch = instance->transform()->AddDestroyCallback([finished] { finished.TrySetResult(); });
    Task<> run;
    try {
        run = func(instance);
    } catch (...) {
        run = Task<>::FromException(std::current_exception());
    }
    run.OnCompleted([finished] { finished.TrySetResult(); });
    co_await finished.GetTask();
    if (run.IsFaulted()) {
        try {
            run.GetResult();
        } catch (const Platform::Async::OperationCanceledException&) {
            // The dialog went before its answer.
        } catch (const std::exception& e) {
            Debug::LogError(e.what());
        }
    }
    if (auto* go = dialog.get()) {
        go->transform()->RemoveDestroyCallback(watch);
        loader->Destroy(go);
    }
}

Task<bool> App::Confirm(std::string title, std::string message) {
    auto& app = Require();
    auto answer = std::make_shared<bool>(false);
    auto modal = DoModal<UI::ConfirmationDialog>(
        app.confirmationDialogTemplate,
        [answer, title, message](UI::ConfirmationDialog* dialog) -> Task<> {
            return [](Ref<UI::ConfirmationDialog> d, std::shared_ptr<bool> result, std::string t, std::string m) -> Task<> {
                auto awaited15 = d->Show(t, m);
                co_await awaited15;
                if (!d) co_return;
                auto awaited16 = FirstClick(d->OnConfirm(), d->OnCancel(), d.get());
                *result = co_await awaited16;
                if (auto* live = d.get()) co_await live->Hide();
            }(Ref<UI::ConfirmationDialog>(dialog), answer, title, message);
        },
        true);
    co_await modal;
    co_return *answer;
}

Task<> App::NotifyDialog(std::string title, std::string message, bool destroyOnSceneChange) {
    return DoModal<UI::NotificationDialog>(
        notificationDialogTemplate,
        [title, message](UI::NotificationDialog* dialog) -> Task<> {
            return [](Ref<UI::NotificationDialog> d, std::string t, std::string m) -> Task<> {
                auto awaited17 = d->Show(t, m);
                co_await awaited17;
                if (!d) co_return;
                auto awaited18 = FirstClick(d->OnOk(), Platform::Reactive::Observable<Platform::Reactive::Unit>::Never(), d.get());
                co_await awaited18;
                if (auto* live = d.get()) co_await live->Hide();
            }(Ref<UI::NotificationDialog>(dialog), title, message);
        },
        destroyOnSceneChange);
}

Task<> App::NotifyInformation(std::string title, std::string message) { return NotifyDialog(title, message, true); }

Task<> App::NotifyError(std::string title, std::string message) { return TrackedErrorNotice(title, message); }

Task<> App::TrackedErrorNotice(std::string title, std::string message) {
    Ref<App> self(this);
    int id = nextErrorNotice++;
    openErrorNotices.emplace(id, title + ": " + message);
    auto dialog = NotifyDialog(title, message, false);
    std::exception_ptr failure;
    try {
        co_await dialog;
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) self->openErrorNotices.erase(id);
    if (failure) std::rethrow_exception(failure);
}

std::vector<std::string> App::OpenErrorNotices() const {
    std::vector<std::string> notices;
    for (const auto& [id, text] : openErrorNotices) notices.push_back(text);
    return notices;
}

Task<> App::NotifyError(std::exception_ptr exception) {
    std::string message;
    try {
        if (exception) std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "Unknown error";
    }
    return NotifyError("Error", message);
}

Task<> App::Toast(std::string text, bool tapToClose, CancellationToken cancellation) {
    return UI::ToasterController::Request(std::move(text), tapToClose, cancellation);
}

Task<> App::Toast(Shop::BattlePassPurchaseLevelToastArg arg) { return UI::ToasterController::Request(arg); }

std::shared_ptr<UI::LoadingBarrierHandle> App::EnableLoadingBarrier(const std::string& text) {
    return activeLoadingBarriers->Enable(text);
}

void App::DisableLoadingBarrier(const std::shared_ptr<UI::LoadingBarrierHandle>& handle) {
    activeLoadingBarriers->Disable(handle);
}

const std::vector<std::shared_ptr<UI::LoadingBarrierHandle>>& App::ActiveLoadingBarriers() const {
    return activeLoadingBarriers->Handles();
}

// ---------------------------------------------------------------- backend errors and the reboot

std::string App::Text(int key) const {
    if (!stringTable) return {};
    return stringTable->GetLocalized(static_cast<StringTableKey>(key));
}

void App::HandleApiError(const RemoteAPI::IAPIError& error) {
    bool maintenance = error.TypeName() == "MaintenanceError";
    std::string kind = QualifiedName(typeid(error));
    std::string message = error.Message();
    Ref<App> self(this);
    errorQueue.Enqueue([self, maintenance, kind, message](CancellationToken) -> Task<> {
        if (auto* app = self.get()) return app->NotifyErrorJob(maintenance, kind, message);
        return Platform::Async::CompletedTask();
    });
}

Task<> App::NotifyErrorJob(bool maintenance, std::string kind, std::string message) {
    Ref<App> self(this);
    if (maintenance) {
        auto awaited19 = NotifyError(Text(static_cast<int>(StringTableKey::Error)), Text(static_cast<int>(StringTableKey::UnderMaintenance)));
        co_await awaited19;
    } else {
        Debug::LogError("[" + kind + "] " + message);
        auto awaited20 = NotifyError(Text(static_cast<int>(StringTableKey::Error)), Text(static_cast<int>(StringTableKey::NetworkError)));
        co_await awaited20;
    }
    // A notice ended by the application's own end (another restart) reboots nothing.
    if (!self || Instance() != self.get()) co_return;
    Reboot();
    self->errorQueue.Dispose();
}

Task<> App::LoginFailedJob() {
    Ref<App> self(this);
    auto notice = NotifyError(Text(static_cast<int>(StringTableKey::Error)),
                              Text(static_cast<int>(StringTableKey::CertificationFailed)));
    co_await notice;
    if (!self || Instance() != self.get()) co_return;
    Reboot();
}

std::weak_ptr<App::Restart>& App::CurrentRestart() {
    static Platform::Core::EngineLocal<std::weak_ptr<Restart>> currentPerEngine;
    auto& current = currentPerEngine.Get();
    return current;
}

bool App::IsRebooting() {
    auto restart = CurrentRestart().lock();
    return restart && !restart->done;
}

void App::Reboot() {
    auto* app = Instance();
    if (!app || app->destroying) return;
    if (IsRebooting()) return;
    auto restart = std::make_shared<Restart>();
    restart->from = app;
    CurrentRestart() = restart;
    RebootSequence(restart).Forget();
}

Task<> App::RebootSequence(std::shared_ptr<Restart> restart) {
    auto transit = Transit(TransitionType::Blood, []() -> Task<> {
        return []() -> Task<> {
            if (auto* app = Instance()) co_await app->UnloadCurrentScene();
            auto op = SceneManager::LoadSceneAsync(0, {Platform::Scenes::LoadSceneMode::Single, true, 100});
            co_await op->GetTask();
        }();
    });
    co_await transit;
    auto takenOver = Platform::Async::WaitUntil([restart] { return restart->done; });
    co_await takenOver;
}

void App::EndWithApp(GameObject* go) {
    auto* app = Instance();
    if (!app || !go) return;
    std::erase_if(app->endWithApp, [](const Ref<GameObject>& object) { return !object; });
    app->endWithApp.emplace_back(go);
}

// ---------------------------------------------------------------- the download front

Task<bool> App::DownloadPreloadAssets() {
    auto awaited21 = DownloadAssetsInternal("Preload");
    auto result = co_await awaited21;
    co_return result.first;
}

Task<App::DownloadAssetsStatus> App::DownloadAllAssets() {
    auto awaited22 = DownloadAssetsInternal("Remote");
    auto result = co_await awaited22;
    co_return result.second;
}

Task<std::pair<bool, App::DownloadAssetsStatus>> App::DownloadAssetsInternal(std::string label) {
    Ref<App> self(&Require());
    std::int64_t size = 0;
    {
        UI::LoadingBarrierScope scope(self->Text(static_cast<int>(StringTableKey::CalculatingDownloadSize)));
        auto awaited23 = AssetLoader::DownloadModule().GetDownloadSizeAsync(label);
        size = co_await awaited23;
    }
    if (size <= 0) co_return std::pair{true, DownloadAssetsStatus::NoData};
    float megaBytes = static_cast<float>(size) * (1.0f / 1024.0f) * (1.0f / 1024.0f);
    auto count = static_cast<std::int32_t>(std::nearbyint(megaBytes));
    if (!self) co_return std::pair{false, DownloadAssetsStatus::Cancel};
    std::string title = self->Text(static_cast<int>(StringTableKey::Download));
    std::string message = self->stringTable
                              ? self->stringTable->GetLocalized(StringTableKey::DownloadConfirmation,
                                                                {{"MegaBytes", std::to_string(count)}})
                              : std::string();
    if (count >= 1) {
        auto question = Confirm(title, message);
        if (!co_await question) co_return std::pair{false, DownloadAssetsStatus::Cancel};
        if (!self) co_return std::pair{false, DownloadAssetsStatus::Cancel};
    }

    enum class Failure { None, Capacity, AssetLoad } failure = Failure::None;
    {
        auto scope = std::make_unique<UI::LoadingBarrierScope>(self->Text(static_cast<int>(StringTableKey::Downloading)));
        auto loader = self->assetLoader;
        try {
            auto awaited24 = loader->DownloadByTag(label);
            co_await awaited24;
        } catch (const CapacityShortageException&) {
            failure = Failure::Capacity;
        } catch (const AssetLoadException&) {
            failure = Failure::AssetLoad;
        }
    }
    if (failure == Failure::None) co_return std::pair{true, DownloadAssetsStatus::Complete};
    if (!self) co_return std::pair{false, DownloadAssetsStatus::Cancel};
    auto notice = failure == Failure::Capacity
                      ? self->NotifyInformation(self->Text(static_cast<int>(StringTableKey::CapacityShortageTitle)),
                                                self->Text(static_cast<int>(StringTableKey::CapacityShortageMessage)))
                      : self->NotifyInformation(self->Text(static_cast<int>(StringTableKey::Error)),
                                                self->Text(static_cast<int>(StringTableKey::AssetLoadError)));
    co_await notice;
    co_return std::pair{false, DownloadAssetsStatus::Cancel};
}

Task<> App::SetRemoteAssetReady() {
    if (remoteAssetContext) return Platform::Async::CompletedTask();
    // Calls that overlap share the one creation.
    if (!remoteAssetReadyCreation || remoteAssetReadyCreation->IsCompleted()) remoteAssetReadyCreation = CreateRemoteAssetContext();
    return *remoteAssetReadyCreation;
}

Task<> App::CreateRemoteAssetContext() {
    Ref<App> self(this);
    auto loader = assetLoader;
    auto awaited25 = loader->InstantiateByRuntimeKeyAsync(remoteAssetReadyContext.GetRuntimeKey());
    auto* instance = co_await awaited25;
    if (!instance || !self) co_return;
    self->remoteAssetContext = instance;
    if (auto* parent = self->uiRoot.get()) instance->transform()->SetParent(parent, false);
}

// ---------------------------------------------------------------- header, footer and back

void App::OnFocusedUIChanged(UI::UIRoot* ui) {
    UI::UIRoot* target = ui && !ui->IsDestroyRequested() ? ui : mainSceneUIRoot.get();
    if (!target) return;
    auto* mode = target->gameObject()->GetComponentInChildren<HeaderFooterMode>(true);
    if (!mode) return;
    SetHeaderMode(mode->headerMode).Forget();
    SetFooterMode(mode->footerMode).Forget();
}

Task<> App::SetHeaderMode(HeaderMode mode) {
    Ref<App> self(&Require());
    if (mode == HeaderMode::Disabled) {
        self->ReleaseHeader();
        co_return;
    }
    co_await self->CreateHeader();
    if (!self) co_return;
    if (auto* presenter = dynamic_cast<IHeaderPresenter*>(self->headerPresenter.get())) presenter->SetHeaderMode(mode);
}

Task<> App::SetFooterMode(FooterMode mode) {
    Ref<App> self(&Require());
    if (mode == FooterMode::Disabled) {
        self->ReleaseFooter();
        co_return;
    }
    co_await self->CreateFooter();
    if (!self) co_return;
    if (auto* presenter = dynamic_cast<IFooterPresenter*>(self->footerPresenter.get())) presenter->SetFooterMode(mode);
}

Task<> App::EnableFooter() { return CreateFooter(); }
void App::DisableFooter() { ReleaseFooter(); }

Task<> App::CreateHeader() {
    if (headerUIRoot || !headerUIAsyncLazy) co_return;
    Ref<App> self(this);
    auto lazy = headerUIAsyncLazy;
    if (lazy->IsLoading()) {
        auto cancellation = Platform::Async::GetCancellationTokenOnDestroy(this);
        auto awaited26 = Platform::Async::WaitWhile([lazy] { return lazy->IsLoading(); }, cancellation);
        co_await awaited26;
        co_return;
    }
    auto* ui = co_await lazy->Get();
    if (!self || !ui) co_return;
    self->headerUIRoot = ui;
    if (auto* parent = self->uiRoot.get()) ui->transform()->SetParent(parent, false);
    auto* presenter = ui->gameObject()->GetComponentInChildren<IHeaderPresenter>(true);
    self->headerPresenter = dynamic_cast<Platform::Core::Component*>(presenter);
    if (presenter) {
        auto subscription = presenter->OnBack().Subscribe([self](Platform::Reactive::Unit) {
            if (auto* app = self.get()) app->OnBack().Forget();
        });
        Platform::Reactive::AddTo(subscription, self->headerPresenter.get());
        self->subscriptions.Add(subscription);
    }
    self->ResetHeaderOrder();
}

Task<> App::CreateFooter() {
    if (footerUIRoot || !footerUIAsyncLazy) co_return;
    Ref<App> self(this);
    auto lazy = footerUIAsyncLazy;
    if (lazy->IsLoading()) {
        auto cancellation = Platform::Async::GetCancellationTokenOnDestroy(this);
        auto awaited27 = Platform::Async::WaitWhile([lazy] { return lazy->IsLoading(); }, cancellation);
        co_await awaited27;
        co_return;
    }
    auto* ui = co_await lazy->Get();
    if (!self || !ui) co_return;
    self->footerUIRoot = ui;
    if (auto* parent = self->uiRoot.get()) ui->transform()->SetParent(parent, false);
    self->footerPresenter = dynamic_cast<Platform::Core::Component*>(ui->gameObject()->GetComponentInChildren<IFooterPresenter>(true));
    self->ResetHeaderOrder();
}

void App::ReleaseHeader() {
    if (headerUIRoot && headerUIAsyncLazy) headerUIAsyncLazy->Release();
    headerUIRoot.reset();
    headerPresenter.reset();
}

void App::ReleaseFooter() {
    if (footerUIRoot && footerUIAsyncLazy) footerUIAsyncLazy->Release();
    footerUIRoot.reset();
    footerPresenter.reset();
}

void App::RaiseHeaderOrder(UI::UIRoot* ui) {
    int order = ui->OrderInLayer();
    overriddenHeaderOrders.push_back(order);
    ResetHeaderOrder();
    Ref<App> self(this);
    ui->AddDestroyCallback([self, order] {
        auto* app = self.get();
        if (!app) return;
        auto& orders = app->overriddenHeaderOrders;
        if (auto it = std::find(orders.begin(), orders.end(), order); it != orders.end()) orders.erase(it);
        app->ResetHeaderOrder();
    });
}

void App::ResetHeaderOrder() {
    if (!overriddenHeaderOrders.empty()) {
        int order = *std::max_element(overriddenHeaderOrders.begin(), overriddenHeaderOrders.end()) + 1;
        if (auto* header = headerUIRoot.get()) header->SetOrderInLayer(order);
        if (auto* footer = footerUIRoot.get()) footer->SetOrderInLayer(order);
        return;
    }
    if (auto* header = headerUIRoot.get()) header->ResetOrderInLayer();
    if (auto* footer = footerUIRoot.get()) footer->ResetOrderInLayer();
}

Task<> App::Back() { return OnBack(); }

Task<> App::OnBack() {
    if (backProcessing) co_return;
    if (auto* barrier = loadingBarrier.get(); barrier && barrier->CurrentBarrierState() != UI::LoadingBarrier::BarrierState::Hide)
        co_return;
    backProcessing = true;
    Ref<App> self(this);
    std::exception_ptr failure;
    try {
        auto* stack = overlayUIStack.get();
        if (stack && stack->CanBack()) {
            co_await stack->Back();
        } else {
            UI::IBack* back = nullptr;
            if (auto* main = mainSceneUIRoot.get()) back = FindInChildren<UI::IBack>(main->gameObject());
            if (back) {
                auto withSceneTransition = std::make_shared<bool>(true);
                auto awaited28 = back->OnBack(*withSceneTransition);
                co_await awaited28;
                if (*withSceneTransition && self) LoadPrevScene();
            } else {
                LoadPrevScene();
            }
        }
        co_await Platform::Async::NextFrame();
    } catch (...) {
        failure = std::current_exception();
    }
    if (auto* app = self.get()) app->backProcessing = false;
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Orvik

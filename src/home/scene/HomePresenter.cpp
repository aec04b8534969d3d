/*
 * Runs the home scene from its start to the way back to the title. Inject gathers the services and
 * signals onInjected; OnEnable launches StartInternal once, which waits for that signal, connects
 * buttons and events, fades the screen in, plays the lobby sequence and finally brings in the
 * chat. The Open methods use the same services when a button is clicked. Much of this goes on
 * across awaits during which the scene may vanish, so the code holds shared pointers and a checked
 * reference to itself.
 */
#include "src/home/scene/HomePresenter.h"

#include "platform/async/ComponentCancellation.h"
#include "platform/async/WhenAll.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Operators.h"
#include "src/app/App.h"
#include "src/data/LobbyBadgeUpdateModel.h"
#include "src/home/StreamSelectDialogAsyncFactory.h"
#include "src/home/events/LobbyCharacterTouchedEvent.h"
#include "src/home/events/LobbyCharacterVoiceRequestedEvent.h"
#include "src/home/events/NavigationEventInstaller.h"
#include "src/home/lobby/LobbySequence.h"
#include "src/home/streaming/LiveStreamingEntryPoints.h"
#include "src/matchmaking/ChatUIArg.h"
#include "src/matchmaking/ChatUIAsyncLazy.h"
#include "src/profile/AchievementUIInstaller.h"
#include "src/repositories/TitleDataRepository.h"
#include "src/shop/PresentBoxUIInstaller.h"
#include "src/ui/FadeBehaviour.h"
#include "src/ui/LoadingBarrierScope.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Home {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Subject;
using Platform::Reactive::Unit;

// What Inject resolves, held as one bundle. Coroutines and callbacks copy the shared pointer, so
// the services stay alive for them even after the presenter is destroyed.
struct HomePresenter::Services {
    std::shared_ptr<Subject<NavigationEventId>> onNavigationEvent;
    std::shared_ptr<LobbySequence> lobbySequence;
    std::shared_ptr<Profile::AchievementUIInstaller::AsyncFactory> achievementUIFactory;
    std::shared_ptr<ChatUIAsyncLazy> chatUIAsyncLazy;
    std::shared_ptr<ChatUIArg> chatUIArg;
    std::shared_ptr<Shop::PresentBoxUIInstaller::AsyncFactory> presentBoxUIFactory;
    std::shared_ptr<StreamSelectDialogAsyncFactory> streamSelectDialogAsyncFactory;
    std::shared_ptr<Repository::TitleDataRepository> titleDataRepository;
    std::shared_ptr<Observable<LobbyBadgeUpdateModel>> onLobbyBadgeUpdate;
    std::shared_ptr<Observable<LobbyCharacterTouchedEvent>> onLobbyCharacterTouched;
    std::shared_ptr<Subject<LobbyCharacterVoiceRequestedEvent>> onLobbyCharacterVoiceRequested;
};

HomePresenter::HomePresenter() = default;

// Takes over the authored references and not the services or the started flag, so a clone waits
// for its own Inject and runs its own start flow.
HomePresenter::HomePresenter(const HomePresenter& other)
    : Behaviour(other), IInjectable(other), mainView(other.mainView), fadeBehaviours(other.fadeBehaviours) {}

HomePresenter::~HomePresenter() = default;

void HomePresenter::RemapReferences(const Platform::Core::CloneMap& map) {
    mainView = map.Map(mainView.get());
    for (auto& fade : fadeBehaviours) fade = map.Map(fade.get());
}

// The bundle is filled locally and published when complete. If a Resolve throws, services is left
// as it was and the start flow is not released.
void HomePresenter::Inject(Platform::DI::DiContainer& c) {
    auto s = std::make_shared<Services>();
    s->onNavigationEvent = c.Resolve<Subject<NavigationEventId>>(NavigationEventInstaller::VoiceNavigationEventId);
    s->lobbySequence = c.Resolve<LobbySequence>();
    s->achievementUIFactory = c.Resolve<Profile::AchievementUIInstaller::AsyncFactory>();
    s->chatUIAsyncLazy = c.Resolve<ChatUIAsyncLazy>();
    s->chatUIArg = c.Resolve<ChatUIArg>();
    s->presentBoxUIFactory = c.Resolve<Shop::PresentBoxUIInstaller::AsyncFactory>();
    s->streamSelectDialogAsyncFactory = c.Resolve<StreamSelectDialogAsyncFactory>();
    s->titleDataRepository = c.Resolve<Repository::TitleDataRepository>();
    s->onLobbyBadgeUpdate = c.Resolve<Observable<LobbyBadgeUpdateModel>>();
    s->onLobbyCharacterTouched = c.Resolve<Observable<LobbyCharacterTouchedEvent>>();
    s->onLobbyCharacterVoiceRequested = c.Resolve<Subject<LobbyCharacterVoiceRequestedEvent>>();
    services = std::move(s);
    // Comes after services is set, because the waiting start flow reads it as soon as it resumes.
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

void HomePresenter::OnEnable() {
    // A component can be enabled again after being switched off; without the flag the buttons
    // would be subscribed twice and open two dialogs a click.
    if (started) return;
    started = true;
    StartInternal().Forget();
}

// The order matters: subscriptions wait for the services, the loading barrier stays until the
// fade-in has ended, and the chat comes after the lobby sequence. Nobody awaits this task, so
// failures are caught here.
Task<> HomePresenter::StartInternal() {
    UI::LoadingBarrierScope barrier("");
    Ref<HomePresenter> self(this);
    // Ends the wait for injection by an OperationCanceledException if the component is destroyed
    // first.
    const auto token = Platform::Async::GetCancellationTokenOnDestroy(this);
    try {
        auto injected = Observable<Unit>(onInjected).FirstAsTask(token);
        co_await injected;
        // Later steps use this copy, not the member, so they do not depend on the presenter still
        // being there.
        auto s = services;

        Platform::Reactive::AddTo(s->onLobbyCharacterTouched->Subscribe([s](const LobbyCharacterTouchedEvent&) {
                                      s->onNavigationEvent->OnNext(NavigationEventId::Lobby);
                                  }),
                                  this);
        // Without a view the buttons are skipped, but the rest of the flow still runs.
        if (auto* view = mainView.get()) {
            Platform::Reactive::AddTo(view->OnAchievementButtonClicked().Subscribe([self](const Unit&) {
                                          if (auto* p = self.get()) p->OpenAchievementUI().Forget();
                                      }),
                                      this);
            Platform::Reactive::AddTo(view->OnPresentBoxButtonClicked().Subscribe([self](const Unit&) {
                                          if (auto* p = self.get()) p->OpenPresentBoxUI().Forget();
                                      }),
                                      this);
            Platform::Reactive::AddTo(view->OnMirrativButtonClicked().Subscribe([self](const Unit&) {
                                          if (auto* p = self.get()) p->OpenMirattivUI().Forget();
                                      }),
                                      this);
            Platform::Reactive::AddTo(view->OnVoiceButtonClicked().Subscribe([s](const Unit&) {
                                          s->onLobbyCharacterVoiceRequested->OnNext(LobbyCharacterVoiceRequestedEvent{});
                                      }),
                                      this);
        }
        // Subscribed before the fade-in, so an update that arrives meanwhile is already applied.
        Platform::Reactive::AddTo(s->onLobbyBadgeUpdate->Subscribe([self](const LobbyBadgeUpdateModel& model) {
                                      if (auto* p = self.get()) p->OnBadgeUpdate(model);
                                  }),
                                  this);

        auto shown = Show();
        co_await shown;
        // Lifted before the lobby sequence, which would otherwise play behind the loading barrier.
        barrier.Dispose();

        auto sequence = s->lobbySequence->Do();
        co_await sequence;
        // The sequence takes no cancellation token, so the scene may have gone while it ran.
        // Between the fade-in and this check the code uses locals alone.
        if (!self) co_return;

        auto chat = s->chatUIAsyncLazy->Get(*s->chatUIArg);
        UI::UIRoot* chatRoot = co_await chat;
        // The chat belongs to this home's scene, not to whatever scene came after it.
        if (!self) co_return;
        auto* app = App::Instance();
        if (chatRoot && app && app->MainScene()) {
            auto* go = chatRoot->gameObject();
            // Detached from its parent first, so the chat moves to the main scene as an object of
            // its own. Without an app or a main scene it stays where it was created.
            go->transform()->SetParent(nullptr, false);
            Platform::Core::Engine::Current()->MoveToScene(go, app->MainScene());
        }
    } catch (const Platform::Async::OperationCanceledException&) {
        // The home scene went away first.
    } catch (const std::exception& e) {
        // The start flow ends without a message; backend failures already went through the error dialog.
        Platform::Core::Debug::LogWarning(std::string("[HomePresenter] The start flow ended: ") + e.what());
    }
}

// An update may carry one badge and not the other. A missing value leaves that badge as it is,
// while a value that is present is passed on, even if it means no badge.
void HomePresenter::OnBadgeUpdate(const LobbyBadgeUpdateModel& model) {
    auto* view = mainView.get();
    if (!view) return;
    if (model.PresentBoxBadge) view->SetPresentBoxBadge(*model.PresentBoxBadge);
    if (model.AchievementBadge) view->SetAchievementBadge(*model.AchievementBadge);
}

// Gathers the fades first and then awaits them together, so they overlap and the longest one sets
// the duration. Empty references are skipped.
Task<> HomePresenter::Show() {
    std::vector<Task<>> fades;
    for (auto& fade : fadeBehaviours)
        if (auto* f = fade.get()) fades.push_back(f->FadeIn());
    auto all = Platform::Async::WhenAll(fades);
    co_await all;
}

Task<> HomePresenter::Hide() {
    std::vector<Task<>> fades;
    for (auto& fade : fadeBehaviours)
        if (auto* f = fade.get()) fades.push_back(f->FadeOut());
    auto all = Platform::Async::WhenAll(fades);
    co_await all;
}

// Returns without waiting for the confirmation dialog. The result is written before anything can
// suspend, while the caller's variable is surely alive, and is false because a confirmed return
// goes through the reboot in BackToTitle.
Task<> HomePresenter::OnBack(bool& withSceneTransition) {
    withSceneTransition = false;
    BackToTitle().Forget();
    co_return;
}

// Declining leaves the home as it was. After the await no member is touched, so the dialog may
// outlast the presenter.
Task<> HomePresenter::BackToTitle() {
    auto confirm = App::Confirm(BackTitle, BackMessage);
    const bool confirmed = co_await confirm;
    if (confirmed) App::Reboot();
}

// Does nothing before injection. The local copy keeps the factory alive while it creates the
// screen, and a null root opens no modal.
Task<> HomePresenter::OpenAchievementUI() {
    auto s = services;
    if (!s) co_return;
    auto create = s->achievementUIFactory->Create();
    UI::UIRoot* root = co_await create;
    if (root) App::DoModal(root, true);
}

Task<> HomePresenter::OpenPresentBoxUI() {
    auto s = services;
    if (!s) co_return;
    auto create = s->presentBoxUIFactory->Create();
    UI::UIRoot* root = co_await create;
    if (root) App::DoModal(root, true);
}

// Not a coroutine: it passes on the inner task, so the early exit has to return a finished task.
// The entry point is handed the shared pointers it needs.
Task<> HomePresenter::OpenMirattivUI() {
    auto s = services;
    if (!s) return Platform::Async::CompletedTask();
    return LiveStreamingEntryPoints::OpenMirattivUI(s->streamSelectDialogAsyncFactory, s->titleDataRepository);
}

Task<> HomePresenter::BroadcastOnMirattiv() {
    auto s = services;
    if (!s) return Platform::Async::CompletedTask();
    return LiveStreamingEntryPoints::BroadcastOnMirattiv(s->titleDataRepository);
}

// Like BroadcastOnMirattiv, it needs the title data and no dialog factory.
Task<> HomePresenter::WatchOnMirattiv() {
    auto s = services;
    if (!s) return Platform::Async::CompletedTask();
    return LiveStreamingEntryPoints::WatchOnMirattiv(s->titleDataRepository);
}

}  // namespace Orvik::Home
